#include <QApplication>

#include <unistd.h>

#include "boardwindow.h"
#include "fonts.h"
#include "launch.h"
#include "sound.h"

using namespace yomba;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    loadTranslations(QLocale::system());
    readCommandLine(QCoreApplication::arguments());
    installFontSubstitutes();

    int result = 1;
    {
        GameState& gs = gameState();
        Windows windows(gs);
        if (launch(windows, gs, versionInfo(), QCoreApplication::applicationFilePath())) {
            // The board may have been closed from inside a dialog of the launch.
            result = windows.board().isVisible() ? app.exec() : 0;
        }
    }
    // A sound server that holds the audio worker would keep the process alive in its
    // clean-up; the settings are saved when the board closes, so end at once then.
    if (!shutdownSound())
        _exit(result);
    return result;
}
