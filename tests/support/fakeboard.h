#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "board.h"
#include "gamestate.h"

// The tests' one stand-in for the window. Made on a game, it writes every call down as one line
// of text, in order, and keeps a mirror of what a window would show, so a test can ask whether
// the window was told about every change of the model; made without one it stays quiet, for
// games played by the thousand. Its dice come from the script, then from `dice` (seeded by
// chance, or any rule a test gives), and are 1 once both are spent.
class FakeBoard : public yomba::Board {
public:
    // Records every call; the dice are scripted.
    explicit FakeBoard(const yomba::GameState& gs) : m_game(&gs), m_recording(true) {}
    // Records every call; the dice fall by chance from the seed.
    FakeBoard(const yomba::GameState& gs, std::uint64_t seed) : FakeBoard(gs)
    {
        dice = seededDice(seed);
    }
    // Records nothing; the dice fall by chance from the seed.
    explicit FakeBoard(std::uint64_t seed) : dice(seededDice(seed)) {}
    // Records nothing; the dice follow `draw`.
    explicit FakeBoard(std::function<int(int)> draw) : dice(std::move(draw)) {}

    static std::function<int(int)> seededDice(std::uint64_t seed)
    {
        return [rng = std::mt19937_64(seed)](int high) mutable {
            return std::uniform_int_distribution<int>(1, high)(rng);
        };
    }

    struct Entry {
        int seat;
        int value;
        bool noGameRunning;
    };

    QStringList log;
    std::deque<int> script;       // randomInt pops these in order: value, colour, die by die
    std::function<int(int)> dice; // randomInt(high) once the script is spent
    int overdrawn = 0;            // draws made with the script and `dice` spent
    bool answerYes = false;
    std::optional<yomba::QuitAnswer> quitAnswer; // when set, the quit question's answer
    bool recordFails = false; // appendGameRecord reports that the record is not on file

    std::vector<Entry> records;   // recordGame: the seat, its total, noGameRunning then
    std::vector<Entry> statShown; // showStatBoard: the seat, 0, whether after its game

    std::array<yomba::ColumnTexts, yomba::kSeats + 1> cells{};
    std::array<bool, yomba::kSeats + 1> enabled{};
    std::array<bool, yomba::kSeats + 1> checked{};
    std::array<bool, yomba::kDice + 1> dieVisible{};
    std::string pictureFor; // the name of the last picture shown

    void reset()
    {
        log.clear();
        script.clear();
        overdrawn = 0;
        answerYes = false;
        quitAnswer.reset();
        recordFails = false;
        records.clear();
        statShown.clear();
        cells = {};
        enabled = {};
        checked = {};
        dieVisible.fill(true);
    }

    // Lines starting with the word `what`, e.g. only("sound").
    QStringList only(const QString& what) const
    {
        QStringList out;
        for (const QString& line : log) {
            if (line == what || line.startsWith(what + QLatin1Char(' ')))
                out << line;
        }
        return out;
    }

    // The end of a score as the player meets it: the records appended, the stat boards shown
    // and the synchronous sounds, in order.
    QStringList recordsBoardsAndSyncSounds() const
    {
        QStringList out;
        for (const QString& line : log) {
            if (line.startsWith(QLatin1String("append")) || line == QLatin1String("stat") ||
                (line.startsWith(QLatin1String("sound")) && line.endsWith(QLatin1String(" 2"))))
                out << line;
        }
        return out;
    }

    // Names of the synchronous sounds in order; the roll sounds are asynchronous.
    QStringList syncSounds() const
    {
        QStringList out;
        for (const QString& line : only(QStringLiteral("sound"))) {
            if (line.endsWith(QLatin1String(" 2")))
                out << line.mid(6, line.size() - 8);
        }
        return out;
    }

    void setCellText(int seat, int row, const std::string& text) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("cell %1 %2 %3").arg(seat).arg(row).arg(q(text)));
        cells.at(seat).at(row) = text;
    }
    void setCategoryCellsEnabled(int seat, bool on) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("enable %1 %2").arg(seat).arg(int(on)));
        enabled.at(seat) = on;
    }
    void setSeatVisible(int seat, bool on) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("seatvis %1 %2").arg(seat).arg(int(on)));
    }
    void setSeatChecked(int seat, bool on) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("check %1 %2").arg(seat).arg(int(on)));
        checked.at(seat) = on;
    }
    void setAverageText(int seat, const std::string& text) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("avg %1 %2").arg(seat).arg(q(text)));
    }
    void setCurrentPlayerName(const std::string& name) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("name ") + q(name));
    }
    void showPlayerPicture(const std::string& name) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("picture"));
        pictureFor = name;
    }
    void setDumpersLeft(bool on, const yomba::Caption& text) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("dumpers %1 %2").arg(int(on)).arg(q(text)));
    }
    void setDoublerVisible(bool on) override
    {
        if (m_recording)
            put(QStringLiteral("doubler %1").arg(int(on)));
    }
    void setDoublerCaption(const yomba::Caption& caption) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("doublercaption ") + q(caption));
    }
    void showRollButton(bool on, const yomba::Caption& caption) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("roll %1 %2").arg(int(on)).arg(q(caption)));
    }
    void showDie(int die, int face, int colour) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("die %1 %2 %3").arg(die).arg(face).arg(colour));
    }
    void setDieVisible(int die, bool on) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("dievis %1 %2").arg(die).arg(int(on)));
        dieVisible.at(die) = on;
    }
    void setMenuEnabled(yomba::MenuCommand command, bool on) override
    {
        if (!m_recording)
            return;
        const char* name = command == yomba::MenuCommand::New       ? "New"
                           : command == yomba::MenuCommand::Players ? "Players"
                                                                    : "PickForPlay";
        put(QStringLiteral("menu %1 %2").arg(QLatin1String(name)).arg(int(on)));
    }
    void focusForKeys() override
    {
        if (m_recording)
            put(QStringLiteral("focus"));
    }

    void play(yomba::Sound sound) override
    {
        if (!m_recording)
            return;
        const yomba::SoundEntry entry = yomba::soundEntry(sound);
        put(QStringLiteral("sound %1 %2").arg(QLatin1String(entry.name)).arg(int(entry.mode)));
    }
    int randomInt(int high) override
    {
        if (m_recording)
            put(QStringLiteral("rand %1").arg(high));
        if (script.empty()) {
            if (dice)
                return dice(high);
            ++overdrawn;
            return 1;
        }
        const int value = script.front();
        script.pop_front();
        return value;
    }
    bool recordGame(int seat, std::int32_t total) override
    {
        if (m_recording) {
            put(QStringLiteral("append %1").arg(total));
            records.push_back({seat, total, m_game->noGameRunning});
        }
        return !recordFails;
    }
    std::string averageText(int seat) override
    {
        if (m_recording)
            put(QStringLiteral("average? %1").arg(seat));
        return averageOf(seat);
    }
    void showStatBoard(int seat, yomba::StatBoardMode mode) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("stat"));
        statShown.push_back({seat, 0, mode == yomba::StatBoardMode::AfterGame});
    }
    yomba::QuitAnswer askQuitConfirmation(const std::string& text) override
    {
        if (m_recording)
            put(QStringLiteral("ask ") + q(text));
        return quitAnswer  ? *quitAnswer
               : answerYes ? yomba::QuitAnswer::Yes
                           : yomba::QuitAnswer::No;
    }
    void showMessage(const std::string& text) override
    {
        if (!m_recording)
            return;
        put(QStringLiteral("message ") + q(text));
    }

    // What the history files say each seat's average is: four characters, "  10" for seat 1.
    static std::string averageOf(int seat) { return "  " + std::to_string(seat * 10); }

    static QString q(const std::string& s)
    {
        return QString::fromLatin1(s.data(), qsizetype(s.size()));
    }
    static QString q(const yomba::Caption& caption) { return q(yomba::englishText(caption)); }

private:
    void put(const QString& line) { log << line; }

    const yomba::GameState* m_game = nullptr; // read for the state at a record
    bool m_recording = false;
};
