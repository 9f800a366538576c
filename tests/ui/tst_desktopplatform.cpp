/*
 * Opens the platform's file dialog on a folder holding one long-named picture and measures what
 * appears on the screen. The dialog is not handed back by the call, so the test finds it among the
 * top-level windows, reads its button texts, compares column widths with their text, and then
 * rejects it. main builds an OrvaldaApplication itself, so the dialog is seen with that class's
 * start-up already done.
 */
#include "DesktopPlatform.h"
#include "OrvaldaApplication.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// The desktop's file dialog as the application opens it after start-up: Qt's own words in Italian,
// and every column of the file list shown whole.
class TestDesktopPlatform : public QObject
{
    Q_OBJECT

    static QString plain(QString text) { return text.remove(QLatin1Char('&')); }

private slots:
    void fileDialogSpeaksItalianAndCutsNoColumn()
    {
        QTemporaryDir dir;
        // The long name gives the name column something wide to hold; a short one would fit even a
        // narrow column.
        QFile picture(dir.filePath(QStringLiteral("foto della squadra del campionato.jpg")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("x");
        picture.close();

        QString chosen;
        // The callback writes to a local by reference, so the dialog has to be finished before
        // this method returns.
        DesktopPlatform::shared().openFileDialog(QStringLiteral("Scegli la foto"), QStringLiteral("Immagini"),
                                                 {QStringLiteral("*.jpg")}, dir.path(),
                                                 [&chosen](const QString &file) { chosen = file; });
        QFileDialog *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                dialog = d;
        }
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QStringList texts;
        for (QAbstractButton *b : buttons->buttons())
            texts << plain(b->text());
        QVERIFY2(texts.contains(QStringLiteral("Apri")), qPrintable(texts.join(QLatin1Char(','))));
        QVERIFY2(texts.contains(QStringLiteral("Annulla")), qPrintable(texts.join(QLatin1Char(','))));

        // The dialog lies inside the stage's screen, and every column heading shows whole.
        QVERIFY(dialog->width() <= 1280 && dialog->height() <= 800);
        auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(files && files->isVisible());
        // The file list can fill after the dialog is up, so the row count is polled; reading index
        // (0, i) earlier would give empty cells that fit anywhere.
        QTRY_VERIFY(files->model()->rowCount(files->rootIndex()) > 0);
        QHeaderView *header = files->header();
        const QFontMetrics metrics(header->font());
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString heading = header->model()->headerData(i, Qt::Horizontal).toString();
            // The heading needs 16 pixels beyond its bare text width, as room for the header's own
            // margins.
            QVERIFY2(header->sectionSize(i) >= metrics.horizontalAdvance(heading) + 16, qPrintable(heading));
            const QString cell = files->model()->index(0, i, files->rootIndex()).data().toString();
            QVERIFY2(header->sectionSize(i) >= QFontMetrics(files->font()).horizontalAdvance(cell), qPrintable(cell));
        }
        // The right edge of the last column, its position plus its width, must not pass the
        // visible width, or the list would have to scroll sideways.
        QVERIFY(header->sectionPosition(header->count() - 1) + header->sectionSize(header->count() - 1) <=
                files->viewport()->width());
        dialog->reject();
        QVERIFY(chosen.isEmpty());
    }
};

int main(int argc, char **argv)
{
    OrvaldaApplication app(argc, argv);
    TestDesktopPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopplatform.moc"
