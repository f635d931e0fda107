#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "board.h"
#include "gamestate.h"

// A board that writes every call down as one line of text, in order, and hands out
// scripted dice. It also keeps a mirror of what a window would show, so a test can ask
// whether the window was told about every change of the model.
class RecordingBoard : public yomba::Board {
public:
    explicit RecordingBoard(const yomba::GameState& gs) : game(gs) {}

    struct Entry {
        int seat;
        int value;
        bool noGameRunning;
    };

    const yomba::GameState& game; // read for the seat of a record and the state at a stat board

    QStringList log;
    std::deque<int> script; // randomInt pops these in order: value, colour, die by die
    int overdrawn = 0;      // draws made with the script empty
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
        put(QStringLiteral("cell %1 %2 %3").arg(seat).arg(row).arg(q(text)));
        cells.at(seat).at(row) = text;
    }
    void setCategoryCellsEnabled(int seat, bool on) override
    {
        put(QStringLiteral("enable %1 %2").arg(seat).arg(int(on)));
        enabled.at(seat) = on;
    }
    void setSeatVisible(int seat, bool on) override
    {
        put(QStringLiteral("seatvis %1 %2").arg(seat).arg(int(on)));
    }
    void setSeatChecked(int seat, bool on) override
    {
        put(QStringLiteral("check %1 %2").arg(seat).arg(int(on)));
        checked.at(seat) = on;
    }
    void setAverageText(int seat, const std::string& text) override
    {
        put(QStringLiteral("avg %1 %2").arg(seat).arg(q(text)));
    }
    void setCurrentPlayerName(const std::string& name) override
    {
        put(QStringLiteral("name ") + q(name));
    }
    void showPlayerPicture(const std::string& name) override
    {
        put(QStringLiteral("picture"));
        pictureFor = name;
    }
    void setDumpersLeft(bool on, const yomba::Caption& text) override
    {
        put(QStringLiteral("dumpers %1 %2").arg(int(on)).arg(q(text)));
    }
    void setDoublerVisible(bool on) override { put(QStringLiteral("doubler %1").arg(int(on))); }
    void setDoublerCaption(const yomba::Caption& caption) override
    {
        put(QStringLiteral("doublercaption ") + q(caption));
    }
    void showRollButton(bool on, const yomba::Caption& caption) override
    {
        put(QStringLiteral("roll %1 %2").arg(int(on)).arg(q(caption)));
    }
    void showDie(int die, int face, int colour) override
    {
        put(QStringLiteral("die %1 %2 %3").arg(die).arg(face).arg(colour));
    }
    void setDieVisible(int die, bool on) override
    {
        put(QStringLiteral("dievis %1 %2").arg(die).arg(int(on)));
        dieVisible.at(die) = on;
    }
    void setMenuEnabled(yomba::MenuCommand command, bool on) override
    {
        const char* name = command == yomba::MenuCommand::New       ? "New"
                           : command == yomba::MenuCommand::Players ? "Players"
                                                                    : "PickForPlay";
        put(QStringLiteral("menu %1 %2").arg(QLatin1String(name)).arg(int(on)));
    }
    void focusForKeys() override { put(QStringLiteral("focus")); }

    void play(yomba::Sound sound) override
    {
        const yomba::SoundEntry entry = yomba::soundEntry(sound);
        put(QStringLiteral("sound %1 %2").arg(QLatin1String(entry.name)).arg(int(entry.mode)));
    }
    int randomInt(int high) override
    {
        put(QStringLiteral("rand %1").arg(high));
        if (script.empty()) {
            ++overdrawn;
            return 1;
        }
        const int value = script.front();
        script.pop_front();
        return value;
    }
    bool recordGame(int seat, std::int32_t total) override
    {
        put(QStringLiteral("append %1").arg(total));
        records.push_back({seat, total, game.noGameRunning});
        return !recordFails;
    }
    std::string averageText(int seat) override
    {
        put(QStringLiteral("average? %1").arg(seat));
        return averageOf(seat);
    }
    void showStatBoard(int seat, yomba::StatBoardMode mode) override
    {
        put(QStringLiteral("stat"));
        statShown.push_back({seat, 0, mode == yomba::StatBoardMode::AfterGame});
    }
    yomba::QuitAnswer askQuitConfirmation(const std::string& text) override
    {
        put(QStringLiteral("ask ") + q(text));
        return quitAnswer  ? *quitAnswer
               : answerYes ? yomba::QuitAnswer::Yes
                           : yomba::QuitAnswer::No;
    }
    void showMessage(const std::string& text) override
    {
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
};
