#include "OrvaldaApplication.h"
#include "Version.h"

#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    OrvaldaApplication app(argc, argv);
    // Until the start-up sequence is in place, the database is made ready before the window opens.
    Version::prepareDatabase();

    QWidget stage;
    stage.setWindowTitle(QStringLiteral("Orvalda"));
    stage.resize(1280, 800);
    auto *label = new QLabel(QStringLiteral("Orvalda"), &stage);
    label->setGeometry(0, 0, 1280, 800);
    label->setAlignment(Qt::AlignCenter);
    stage.show();
    return app.exec();
}
