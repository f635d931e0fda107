#include <QApplication>

#include "fonts.h"
#include "globals.h"
#include "sound.h"
#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tform3.h"
#include "tform4.h"

using namespace yomba;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application name, not the display name: X11 would append a display name to every
    // window caption.
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    installFontSubstitutes();

    GameState& gs = gameState();
    TForm1 form1(gs);
    form1.show();
    TForm2 form2(gs, &form1);
    TAboutBox aboutBox(&form1);
    TForm3 form3(&form1);
    TForm4 form4(gs, &form1);
    form1.setWindows(&form2, &aboutBox, &form3, &form4);

    int result = 1;
    if (startUp(form1, gs, versionInfo(), QCoreApplication::applicationFilePath())) {
        form1.setVersionInfo(versionInfo());
        form1.PickforPlay1Click();
        // The board may have been closed from inside a dialog of the launch.
        result = form1.isVisible() ? app.exec() : 0;
    }
    shutdownSound();
    return result;
}
