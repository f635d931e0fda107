#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

#include "computerspeed.h"

namespace yomba {

// The last choices of Play Online, for the next opening of its dialog (never the password).
struct OnlineChoice {
    QString server;
    QString account;
    QString table;
    QString player;
    int seats = 2;
    bool operator==(const OnlineChoice&) const = default;
};

// The options the game remembers from one run to the next: the board's place and size step,
// the computers' speed, the score preview switch, the review window's size and Play Online's
// last choices. They are kept in an INI file (as QSettings writes it), read and written only
// when that file (or its absence) is sound: a regular file of text that holds the game's keys
// and nothing else, each once, with values in range. Anything else (a link, a named pipe, a
// device, a folder, a huge or binary file, an unknown key or a value out of range) is left as
// it is for the whole run, and the options last for the run only, starting from the defaults.
// Nothing here shows a message.
class GameSettings {
public:
    // Larger than any file the game writes (a few hundred bytes): a larger one is not read.
    static constexpr qint64 kMaxBytes = 64 * 1024;
    // The board's size steps a file may give.
    static constexpr int kSizeStepLimit = 20;
    // A board place farther than this from the desktop's origin is on no screen; within it a
    // rectangle at the place cannot overflow.
    static constexpr int kPlaceLimit = 1000000;

    // <the desktop's configuration folder>/yomba/yomba.conf (~/.config/yomba/yomba.conf).
    static QString standardPath();
    // The settings file of this run: the standard one, or none (empty) when settings are off,
    // by setOffForRun(true) (the command line's --no-settings) or YOMBA_NO_SETTINGS=1.
    static QString pathForRun();
    static void setOffForRun(bool off);
    static bool offForRun();

    // Reads the file at path when it is sound; an empty path reads and writes nothing.
    explicit GameSettings(const QString& path = pathForRun());

    // Whether save() writes to a file: there is a path and the file was sound (or missing).
    bool persistent() const { return m_persistent; }

    ComputerSpeed computerSpeed() const { return m_speed; }
    void setComputerSpeed(ComputerSpeed speed) { m_speed = speed; }
    bool showPreview() const { return m_showPreview; }
    void setShowPreview(bool on) { m_showPreview = on; }
    // The board's frame position at the end of the last run, each coordinate within
    // kPlaceLimit; nullopt: never saved.
    std::optional<QPoint> boardPosition() const { return m_boardPosition; }
    void setBoardPosition(QPoint place);
    // The review window's size; nullopt: never saved (the window's designed size).
    std::optional<QSize> reviewSize() const { return m_reviewSize; }
    void setReviewSize(QSize size);
    // The board's size step, 0 at its designed size.
    int sizeStep() const { return m_sizeStep; }
    void setSizeStep(int step);
    // Play Online's last choices; a text over kOnlineTextLimit characters, or with a control
    // character, is not kept, nor seats outside 2..6.
    static constexpr int kOnlineTextLimit = 1024;
    const OnlineChoice& online() const { return m_online; }
    void setOnline(const OnlineChoice& choice);

    // Writes every option when the file (or its absence) is still sound and its lock can be
    // taken at once (no other copy of the game is saving it just now, and a stale lock could
    // be removed); otherwise leaves the file as it is, and the options last for the run.
    // Never waits. True when written.
    bool save();

private:
    QByteArray fileBytes() const;

    QString m_path;
    bool m_persistent = false;
    ComputerSpeed m_speed = ComputerSpeed::Normal;
    bool m_showPreview = true;
    std::optional<QPoint> m_boardPosition;
    std::optional<QSize> m_reviewSize;
    int m_sizeStep = 0;
    OnlineChoice m_online;
};

} // namespace yomba
