#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gamestate.h"
#include "tablecrypto.h"

namespace yomba::net {

// The length of a seat's chain of secrets: a throw of the longest game of 6 seats uses one
// value of each. A seat has 12 rows and kDumperScores Dumper scores, a turn each, and a turn
// throws at most 3 times (its first roll, then 2 more); the game's last score throws nothing.
constexpr int kChainLength = kSeats * (12 + kDumperScores) * 3;

// A seat at a table: the account that plays it, its name on the board (1 to 10 Latin-1
// characters, as a roster name), the key its messages are signed with and the head of its
// chain of secrets.
struct SeatInfo {
    QString jid;
    QString name;
    QByteArray publicKey; // crypto_sign public key
    QByteArray chainHead; // HashChain::head()
    bool operator==(const SeatInfo&) const = default;
};

// A move of the seat whose turn it is, as the board makes it. A roll throws the dice marked
// (1..5) with the doubler as given; a score takes the row (ScoreRow) with the doubler as given.
// A score's marks and a roll's row are not part of the move (agreed moves carry none).
struct TableMove {
    enum class Kind { Roll, Score };
    Kind kind = Kind::Roll;
    std::array<bool, kDice + 1> marks{};
    bool doubler = false;
    int row = 0;
    bool operator==(const TableMove&) const = default;
};

// What the table agreed on, in order: the game's start (the players seated and the first roll,
// seat 1), then each move of the seat whose turn it was. draws: the values the engine's random
// source gives while it is made (face, then colour, die by die), from the throw's revealed
// secrets. newGame() empties GameState::replayDraws before its roll: the start's draws must
// come through the board's randomInt.
struct AgreedMove {
    enum class Kind { NewGame, Move };
    Kind kind = Kind::Move;
    int seat = 0;
    TableMove move;
    std::vector<int> draws;
};

// What became of a payload from the room.
enum class Verdict {
    Appended,  // the next entry of the transcript
    Duplicate, // an entry already held (a replay, an archive's copy): dropped
    Gap,       // a later entry: held until the ones before it come (read the archive)
    Ignored,   // not a valid entry of this table (no valid signature, not the poster due, ...)
    Cheat,     // a seat's signed entry that breaks the rules: the game ends for that seat
};

struct Accepted {
    Verdict verdict = Verdict::Ignored;
    int seat = 0;   // the seat it came from, when known
    QString reason; // for Ignored and Cheat: what was wrong, in a sentence
};

// Every seat's referee of a table, and the checker of a finished game's transcript: the
// entries of the table in one agreed order (a sequence number and the hash of the entry before,
// each signed by its seat), the game they make (its own GameState, played through the engine's
// turn routines on a quiet board), whose entry is due next, and the dice each throw draws from
// every seat's revealed secret.
class TableProtocol {
public:
    // A seat's own account, name and secrets: with them it makes its own entries.
    struct Me {
        QString jid;
        QString name;
        SigningKey key;
        HashChain chain;
    };
    // A checker only: it reads entries and makes none.
    TableProtocol();
    explicit TableProtocol(Me me);
    ~TableProtocol();
    TableProtocol(TableProtocol&&) noexcept;
    TableProtocol& operator=(TableProtocol&&) noexcept;

    // Before the game: a seat's offer to sit, signed with its key (its account, name, key and
    // chain head); readOffer() gives the seat back when the signature holds.
    QByteArray offer() const;
    static std::optional<SeatInfo> readOffer(const QByteArray& payload);
    // The host's start, the transcript's first entry: the table (its room), the seats in
    // order (the host first, 2 to 6) and the time a seat has for its entry. Empty when the
    // seats are not valid or this protocol is not the first seat's. A seat takes only a start
    // that seats its own account, key and chain head; whether seat 1 is the room's owner is the
    // session's to check (anyone may sign a start with a key of his own).
    QByteArray start(const QString& table, const std::vector<SeatInfo>& seats, int timeoutSeconds);

    // Every payload of the room in the order it came, live or from the archive.
    Accepted accept(const QByteArray& payload);

    bool started() const;
    QString table() const;
    int timeoutSeconds() const;
    const std::vector<SeatInfo>& seats() const; // seat 1 first
    int mySeat() const;                         // 0 when not seated (or a checker)
    // The agreed game as it stands.
    const GameState& game() const;
    // The number of entries of the transcript.
    int entries() const;

    // The seat whose entry is due next (0 before the start and after the end), and whether it
    // is a move (else a reveal of the throw under way).
    int duePoster() const;
    bool moveDue() const;
    // This seat's reveal when one is due (empty otherwise), signed and ready to send.
    QByteArray dueReveal();
    // This seat's move when it is due and legal (empty otherwise), signed and ready to send.
    // It counts once the room brings it back.
    QByteArray move(const TableMove& move);
    // Whether the move would be legal for the seat due now.
    bool legal(const TableMove& move) const;

    // What was agreed since the last call, oldest first.
    std::vector<AgreedMove> takeAgreed();

    // The game is over: every seat finished.
    bool finished() const;
    // A seat broke the rules (a reveal that does not match its chain, two entries with one
    // sequence number, an illegal move, a state that differs): the game ends there.
    struct Cheat {
        int seat = 0;
        QString reason;
        QByteArray evidence; // the seat's signed entry that broke the rules
    };
    std::optional<Cheat> cheat() const;
    // The seats' Grand totals, seat 1 first.
    std::vector<std::int32_t> totals() const;

    // The agreed entries, first to last, as they came; and the SHA-256 over them (hex), the
    // same at every seat of the table.
    const std::vector<QByteArray>& transcript() const;
    QByteArray transcriptDigest() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The transcript file: every agreed entry, a line each, then a line of the seats' totals.
QByteArray transcriptFile(const TableProtocol& table);

// A finished game's transcript file re-played from itself alone: every signature, reveal and
// move checked and every throw recomputed. ok, with the seats and their totals; or the first
// entry that fails (counted from 1) and why.
struct VerifiedGame {
    bool ok = false;
    int failedEntry = 0;
    QString failure;
    std::vector<SeatInfo> seats;
    std::vector<std::int32_t> totals;
};
VerifiedGame verifyTranscript(const QByteArray& file);

} // namespace yomba::net
