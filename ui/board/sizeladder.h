#pragma once

#include <QObject>
#include <QSize>

class QMainWindow;
class QWidget;

namespace yomba {

class BoardScale;
class GameSettings;

// The board window's size steps and its place on the screen. The window's central widget is
// the board, scaled by a BoardScale made here; Ctrl++ and Ctrl+- step through the sizes, each
// new step is remembered in the settings, and the step of the last run is taken again.
class SizeLadder : public QObject {
    Q_OBJECT
public:
    // The window opens at the designed size, where the settings last placed it on a screen.
    SizeLadder(QMainWindow* window, GameSettings& settings);

    BoardScale& scale() const { return *m_scale; }
    // The step of the last run, as far as this screen holds it; from now on each change is
    // remembered. The window is kept on its screen.
    void restore();

    // 0 the designed size, each step up or down one of the sizes Ctrl++ and Ctrl+- go
    // through. Between steps (the window resized by hand, maximised) the step below the size
    // shown. Setting a step that the screen cannot hold takes the largest one it can; a
    // maximised window is restored first.
    int step() const;
    void setStep(int step);
    // The factor the board is shown at, 1 at its designed size.
    double factor() const;
    void zoomIn();
    void zoomOut();
    void zoomReset() { setStep(0); }

    // The window's size for the board at factor: the client and the menu bar over it.
    QSize windowSizeFor(double factor) const;

signals:
    // The board is shown at another size; stepChanged follows when its step changed too.
    void resized();
    void stepChanged(int step);

private:
    bool screenHolds(double factor) const;
    void showAtFactor(double factor);
    void sizeChanged();

    QMainWindow* m_window;
    GameSettings& m_settings;
    BoardScale* m_scale;
    int m_shownStep = 0;
    bool m_remembering = false; // from restore() on, each new step goes into the settings
};

} // namespace yomba
