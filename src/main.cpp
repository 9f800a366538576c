/*
 * Creates the application before the window, as Qt widgets require.
 */
#include "DocumentClass.h"
#include "OrvaldaApplication.h"

int main(int argc, char **argv)
{
    OrvaldaApplication app(argc, argv);
    DocumentClass window;
    window.show();
    return app.exec();
}
