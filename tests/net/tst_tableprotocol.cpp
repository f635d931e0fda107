/*
 * Plays table games in memory, without a network, and checks what the seats accept, refuse and
 * record. Room hands each payload to its seats in one order: it posts the start, then asks the
 * seat due for its move or reveal until the game ends or a test's condition holds. Tests then
 * compare transcripts, replay the agreed moves on a plain GameState, or post changed entries and
 * look at the verdicts. Since seatMe() derives the keys from seat numbers, a test can re-sign an
 * entry as its seat or run a second room in step with the first.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>

#include "fakeboard.h"
#include "tablecrypto.h"
#include "tableprotocol.h"
#include "tablewire.h"
#include "turn.h"

using namespace yomba;
using namespace yomba::net;

namespace {

// Bound into the start entry and the dice, so a game under another table name would throw
// differently.
const QString kTable = QStringLiteral("t1@conference.example.org");

// A seat of the tests: its secrets come from its number, so that two rooms of the same seats
// make byte for byte the same entries (Ed25519 signatures are deterministic).
TableProtocol::Me seatMe(int seat)
{
    // Seat 2 gets a key seed of 32 bytes 0x02 and a chain seed of 32 bytes 0x42, so a key and a
    // chain never share a seed here. The key's fromSeed() is dereferenced unchecked because 32
    // bytes is the length it takes.
    return {QStringLiteral("seat%1@example.org").arg(seat), QStringLiteral("Seat %1").arg(seat),
            *SigningKey::fromSeed(QByteArray(32, char(seat))),
            HashChain::fromSeed(QByteArray(32, char(0x40 + seat)), kChainLength)};
}

SeatInfo infoOf(const TableProtocol::Me& me)
{
    // Only the public half: the public key and the chain's head, against which the others check
    // signatures and reveals.
    return {me.jid, me.name, me.key.publicKey(), me.chain.head()};
}

// A simple, deterministic player: rolls the dice below 4 again (once or twice, by the seat and
// the turn), then scores the open row worth most, with the doubler on a score of 25 or more.
TableMove choose(const GameState& gs)
{
    const int p = gs.currentPlayer;
    TableMove move;
    // Between 1 and 3. Player 2 with 15 in RowLower gives 1 + 17 % 3 = 3; as the score grows the
    // number changes, so games mix short and long turns without a random source.
    const int rollsWanted = 1 + (p + gs.scores[p][RowLower]) % 3;
    if (gs.rollEnabled && gs.rollsUsed < rollsWanted) {
        bool any = false;
        for (int d = 1; d <= kDice; ++d) {
            move.marks[d] = gs.dice[d] < 4;
            any = any || move.marks[d];
        }
        // When no die is below 4 there is nothing to mark, and a roll with no die marked is an
        // illegal move, so the turn goes on to the score.
        if (any)
            return move;
    }
    move = {};
    move.kind = TableMove::Kind::Score;
    const auto preview = scorePreview(gs);
    // Starting from -1 lets a row worth 0 be chosen, which is needed when nothing left scores.
    // Only a higher value replaces the choice, so of two equal rows the first is taken.
    int best = -1;
    for (int row = 1; row <= kRows; ++row) {
        if (preview[row].shown && preview[row].score.points > best) {
            best = preview[row].score.points;
            move.row = row;
        }
    }
    // Asking for a used doubler would be an illegal move, so the player's record is looked at
    // first.
    move.doubler = !gs.doublerUsed[p] && best >= 25;
    return move;
}

// An in-memory room: every payload goes to every seat, in one order.
struct Room {
    // Seat n stands at index n - 1.
    std::vector<TableProtocol> seats;

    explicit Room(int count)
    {
        std::vector<SeatInfo> infos;
        for (int s = 1; s <= count; ++s) {
            seats.emplace_back(seatMe(s));
            // The seats' data goes through the offer and back, so the start is built from what
            // another seat could have read.
            infos.push_back(*TableProtocol::readOffer(seats.back().offer()));
        }
        // start() only makes the entry. The host takes it like the other seats, through accept(),
        // and until then its own game has not started.
        post(seats[0].start(kTable, infos, 30));
    }

    // Goes by seat 1's view. Call it only while someone is due: after the end or a cheat
    // duePoster() is 0, which has no place in the vector.
    TableProtocol& due() { return seats[std::size_t(seats[0].duePoster()) - 1]; }

    // The entry the seat due would post now.
    QByteArray next()
    {
        // Only makes the entry; nothing changes in the room until it is posted. The entry is empty
        // when the seat cannot make it.
        TableProtocol& seat = due();
        return seat.moveDue() ? seat.move(choose(seat.game())) : seat.dueReveal();
    }

    // The verdicts come in seat order.
    std::vector<Verdict> post(const QByteArray& payload)
    {
        std::vector<Verdict> verdicts;
        for (TableProtocol& seat : seats)
            verdicts.push_back(seat.accept(payload).verdict);
        return verdicts;
    }

    // The one verdict the seats share. If they differ the answer is Ignored, so a caller that
    // expects Appended, Gap, Duplicate or Cheat fails on a disagreement.
    Verdict postSame(const QByteArray& payload)
    {
        const std::vector<Verdict> v = post(payload);
        for (Verdict each : v) {
            if (each != v[0])
                return Verdict::Ignored;
        }
        return v[0];
    }

    // Plays on while stop() is false; false when an entry the seat due made was not appended.
    bool playUntil(const std::function<bool()>& stop)
    {
        // stop() is asked before each entry, so the room halts with the next entry still to be
        // made. A game that finishes before stop() holds also ends in true.
        while (!seats[0].finished() && !stop()) {
            const QByteArray entry = next();
            if (entry.isEmpty() || postSame(entry) != Verdict::Appended)
                return false;
        }
        return true;
    }
    bool playToEnd()
    {
        return playUntil([] { return false; });
    }
};

// The agreed moves played alone on a GameState with their draws as the dice: the totals.
std::vector<std::int32_t> playAlone(const std::vector<SeatInfo>& seats,
                                    const std::vector<AgreedMove>& agreed, bool* drawsMatch)
{
    // A second way to the totals that uses only the game rules and no protocol: if the seats had
    // agreed on something the rules do not give, the totals or the count of dice would differ.
    GameState gs;
    SeatChoice names{};
    for (std::size_t i = 0; i < seats.size(); ++i)
        names[i] = seats[i].name.toLatin1().toStdString();
    seatPlayers(gs, names);
    std::deque<int> dice;
    bool overdrawn = false;
    // When the draws run out it returns 1, a valid die, and notes the fact, so that the replay can
    // go on to its end and report the mismatch through drawsMatch.
    FakeBoard board([&](int) {
        if (dice.empty()) {
            overdrawn = true;
            return 1;
        }
        const int v = dice.front();
        dice.pop_front();
        return v;
    });
    *drawsMatch = true;
    for (const AgreedMove& a : agreed) {
        // Each move starts with just its own draws. Any left after it, or any asked for beyond
        // them, make drawsMatch false for good.
        dice.assign(a.draws.begin(), a.draws.end());
        if (a.kind == AgreedMove::Kind::NewGame) {
            newGame(gs, board);
        } else {
            // A move says whether the doubler is on, but the game only has a switch. If a roll
            // turned it on and the score also has it on, it must be switched once, as a second
            // time would turn it off.
            if (a.move.doubler != gs.doublerPending)
                toggleDoubler(gs, board);
            if (a.move.kind == TableMove::Kind::Roll) {
                // The marks must be set before the throw, which takes the dice to roll from them.
                for (int d = 1; d <= kDice; ++d) {
                    if (a.move.marks[d])
                        markDieForRoll(gs, board, d);
                }
                rollDice(gs, board);
            } else {
                scoreCellClicked(gs, board, a.seat, a.move.row);
            }
        }
        *drawsMatch = *drawsMatch && dice.empty() && !overdrawn;
    }
    std::vector<std::int32_t> totals;
    // Scores are kept by seat number from 1, the totals from index 0.
    for (std::size_t s = 1; s <= seats.size(); ++s)
        totals.push_back(gs.scores[s][RowGrand]);
    return totals;
}

// The entry re-signed by a seat after a change: what a cheat (not a stranger) can post.
QByteArray resigned(const QByteArray& payload, int seat,
                    const std::function<void(wire::Entry&)>& change)
{
    // The payload must be a well-formed entry, as the result of parse() is used unchecked. Fields
    // that change() leaves alone, such as the number and the previous hash, stay as they were.
    wire::Entry e = *wire::parse(payload);
    change(e);
    return wire::encode(e, seatMe(seat).key);
}

// Read and written by its owner only (Qt gives the owner's bits as the user's too).
bool ownerOnly(const QString& path)
{
    // A file that does not exist has no permissions at all and so fails too.
    const QFileDevice::Permissions p = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & others) == 0 && (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner);
}

QByteArray finishedTranscript()
{
    // Played once, at the first call, and shared by the data rows and the test, so line positions
    // found in one are valid in the other.
    static const QByteArray file = [] {
        Room room(3);
        room.playToEnd();
        return transcriptFile(room.seats[0]);
    }();
    return file;
}

} // namespace

class TestTableProtocol : public QObject {
    Q_OBJECT

private slots:
    void signaturesAndChains();
    void drawsAreEven_data();
    void drawsAreEven();
    void seatSecretsKept();
    void wholeGame_data();
    void wholeGame();
    void startAndOffers();
    void spentChain();
    void tamperedTranscript_data();
    void tamperedTranscript();
    void replaysForgeriesAndGaps();
    void restartedSeatGoesOn();
    void cheats_data();
    void cheats();
};

void TestTableProtocol::signaturesAndChains()
{
    const SigningKey key = SigningKey::generate();
    const QByteArray sig = key.sign("move");
    QVERIFY(signatureHolds(key.publicKey(), "move", sig));
    // One letter of the message differs.
    QVERIFY(!signatureHolds(key.publicKey(), "movf", sig));
    QVERIFY(!signatureHolds(SigningKey::generate().publicKey(), "move", sig));
    // An Ed25519 signature is 64 bytes; one cut to 63 must be refused, not read past its end.
    QVERIFY(!signatureHolds(key.publicKey(), "move", sig.left(63)));
    const std::optional<SigningKey> again = SigningKey::fromSeed(key.seed());
    QVERIFY(again && again->publicKey() == key.publicKey());
    // A seed of the wrong length gives no key, instead of one padded or cut to fit.
    QVERIFY(!SigningKey::fromSeed(QByteArray(31, 'x')));
    // A key made by default holds nothing, and signing with it yields an empty result that callers
    // can test for.
    const SigningKey empty;
    QVERIFY(!empty.isValid());
    QVERIFY(empty.sign("move").isEmpty());
    QVERIFY(empty.publicKey().isEmpty());

    const HashChain chain = HashChain::generate(5);
    QCOMPARE(chain.length(), 5);
    // A chain of length 5 answers for 0 to 5. Each value can be checked against the one before it,
    // which is how a reveal is tied to the seat's earlier ones.
    for (int k = 1; k <= 5; ++k)
        QVERIFY(followsInChain(chain.value(k - 1), chain.value(k)));
    QVERIFY(!followsInChain(chain.value(1), chain.value(1)));
    QVERIFY(!followsInChain(chain.value(2), chain.value(1))); // the wrong way round
    // Outside the chain: nothing, never a value made up.
    QVERIFY(chain.value(6).isEmpty());
    QVERIFY(chain.value(-1).isEmpty());
    QCOMPARE(HashChain::fromSeed(chain.seed(), 5).head(), chain.head());
    // The head depends on the length as well as the seed, so a seat that saves its secrets has to
    // keep both.
    QVERIFY(HashChain::fromSeed(chain.seed(), 6).head() != chain.head());
    // A chain has no optional here: a bad seed shows in isValid().
    QVERIFY(!HashChain::fromSeed(QByteArray(5, 'x'), 5).isValid());
}

void TestTableProtocol::drawsAreEven_data()
{
    QTest::addColumn<int>("high");
    QTest::newRow("faces") << 6;
    QTest::newRow("colours") << 2;
}

void TestTableProtocol::drawsAreEven()
{
    QFETCH(int, high);
    // Indexed by the value drawn, 1 to high; place 0 stays empty.
    std::vector<int> counts(std::size_t(high) + 1, 0);
    const int seeds = 3000, perSeed = 10;
    for (int seed = 0; seed < seeds; ++seed) {
        // The first value repeats after 256 seeds, but the second spells out the number and the
        // throw number rises as well. Seed 300 gives bytes of 44, "300" filled up with dots, and
        // throw 2, so no two rounds have the same input.
        const std::vector<QByteArray> values{QByteArray(32, char(seed)),
                                             QByteArray::number(seed).leftJustified(32, '.')};
        ThrowDraws draws(kTable.toUtf8(), seed / 256 + 1, values);
        for (int i = 0; i < perSeed; ++i) {
            const int v = draws.draw(high);
            QVERIFY2(v >= 1 && v <= high, qPrintable(QString::number(v)));
            ++counts[std::size_t(v)];
        }
    }
    // There are 30000 draws: 5000 expected for each face and 15000 for each colour, with 5 percent
    // allowed, so 250 and 750. The inputs are fixed, so the outcome is the same in each run and
    // cannot fail by chance.
    const double expected = double(seeds) * perSeed / high;
    for (int v = 1; v <= high; ++v)
        QVERIFY2(std::abs(counts[std::size_t(v)] - expected) < expected * 0.05,
                 qPrintable(QStringLiteral("%1 came %2 times").arg(v).arg(counts[std::size_t(v)])));

    // The same values make the same dice; any other value, the table or the throw, others.
    const std::vector<QByteArray> values{QByteArray(32, 'a'), QByteArray(32, 'b')};
    const auto dice = [](const QByteArray& table, int throwNumber,
                         const std::vector<QByteArray>& vs) {
        ThrowDraws d(table, throwNumber, vs);
        QList<int> out;
        // With 40 dice, two different inputs giving the same row by accident is practically
        // impossible.
        for (int i = 0; i < 40; ++i)
            out << d.draw(6);
        return out;
    };
    const QList<int> once = dice(kTable.toUtf8(), 3, values);
    QCOMPARE(dice(kTable.toUtf8(), 3, values), once);
    QVERIFY(dice(kTable.toUtf8(), 4, values) != once);
    QVERIFY(dice("t2@conference.example.org", 3, values) != once);
    // The order of the values counts, so the seats must combine them in the same order to see the
    // same dice.
    QVERIFY(dice(kTable.toUtf8(), 3, {values[1], values[0]}) != once);
}

void TestTableProtocol::seatSecretsKept()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    const SeatSecrets secrets{kTable, SigningKey::generate(), HashChain::generate(kChainLength)};
    QString error;
    QVERIFY2(saveSeatSecrets(state, secrets, &error), qPrintable(error));
    const QString path = seatSecretsPath(state, kTable);
    QVERIFY(ownerOnly(path));

    const std::optional<SeatSecrets> loaded = loadSeatSecrets(state, kTable, &error);
    QVERIFY2(loaded, qPrintable(error));
    QCOMPARE(loaded->key.publicKey(), secrets.key.publicKey());
    QCOMPARE(loaded->chain.head(), secrets.chain.head());
    QCOMPARE(loaded->chain.length(), kChainLength);

    // Saved again (a restart): replaced, still the owner's only.
    QVERIFY(saveSeatSecrets(state, secrets, &error));
    QVERIFY(ownerOnly(path));

    // Emptied first, so that the message checked below comes from this load. Secrets are looked up
    // by table, and another table's name finds none.
    error.clear();
    QVERIFY(!loadSeatSecrets(state, QStringLiteral("t2@conference.example.org"), &error));
    QVERIFY(!error.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // In turn: half the file, a misspelt field name, the third character of the key's value turned
    // into z, a chain length of 0 for 270, and an empty file.
    const QList<QByteArray> damaged{good.left(good.size() / 2),
                                    QByteArray(good).replace("key ", "kee "),
                                    QByteArray(good).replace(good.indexOf("key ") + 6, 1, "z"),
                                    QByteArray(good).replace(" 270\n", " 0\n"), QByteArray()};
    for (const QByteArray& bytes : damaged) {
        // Truncating matters, since the versions differ in length and the tail of a longer one
        // would otherwise remain.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        error.clear();
        QVERIFY2(!loadSeatSecrets(state, kTable, &error), bytes.constData());
        QVERIFY(!error.isEmpty());
    }
}

void TestTableProtocol::wholeGame_data()
{
    QTest::addColumn<int>("seats");
    QTest::newRow("2 seats") << 2;
    QTest::newRow("3 seats") << 3;
    QTest::newRow("6 seats") << 6;
}

void TestTableProtocol::wholeGame()
{
    QFETCH(int, seats);
    Room room(seats);
    QVERIFY(room.playToEnd());
    const TableProtocol& host = room.seats[0];
    QVERIFY(host.finished());
    // No seat may have been accused in a game played by the rules.
    QVERIFY(!host.cheat());
    QCOMPARE(host.duePoster(), 0);

    // Called on the room's seat and not on host, which is const.
    const std::vector<AgreedMove> agreed = room.seats[0].takeAgreed();
    QCOMPARE(agreed.front().kind, AgreedMove::Kind::NewGame);
    // The new game takes two draws for each die.
    QCOMPARE(int(agreed.front().draws.size()), 2 * kDice);
    QVERIFY(agreed.back().draws.empty()); // the game's last score throws nothing
    for (std::size_t s = 1; s < room.seats.size(); ++s) {
        TableProtocol& seat = room.seats[s];
        QCOMPARE(seat.mySeat(), int(s) + 1);
        QCOMPARE(seat.transcript(), host.transcript());
        QCOMPARE(seat.transcriptDigest(), host.transcriptDigest());
        QCOMPARE(seat.totals(), host.totals());
        const std::vector<AgreedMove> theirs = seat.takeAgreed();
        QCOMPARE(theirs.size(), agreed.size());
        for (std::size_t i = 0; i < agreed.size(); ++i) {
            // The seats must agree on each move and its dice, not only on the totals, which could
            // be equal by accident.
            QCOMPARE(theirs[i].move, agreed[i].move);
            QCOMPARE(theirs[i].draws, agreed[i].draws);
        }
    }
    // The dice were all used and every seat played all its turns.
    QVERIFY(host.game().gameOver);
    bool drawsMatch = false;
    QCOMPARE(playAlone(host.seats(), agreed, &drawsMatch), host.totals());
    QVERIFY(drawsMatch);
    // Checks the test itself: the simple player must have used the doubler at least once, or the
    // game would not have covered it.
    bool doubled = false;
    for (int s = 1; s <= seats; ++s)
        doubled = doubled || host.game().doublerUsed[s];
    QVERIFY(doubled);

    // The written file alone is enough to come to the same seats and totals.
    const VerifiedGame verified = verifyTranscript(transcriptFile(host));
    QVERIFY2(verified.ok, qPrintable(verified.failure));
    QCOMPARE(verified.totals, host.totals());
    QCOMPARE(verified.seats, host.seats());
}

void TestTableProtocol::startAndOffers()
{
    const TableProtocol::Me me = seatMe(1);
    TableProtocol host(me);
    const QByteArray offer = host.offer();
    // An offer must stay a short single line.
    QVERIFY(!offer.contains('\n') && offer.size() < 400);
    QCOMPARE(TableProtocol::readOffer(offer), std::optional<SeatInfo>(infoOf(me)));
    // An offer whose name was changed by someone without the key.
    QVERIFY(
        !TableProtocol::readOffer(QByteArray(offer).replace(offer.indexOf(' ', 9) + 2, 1, "Q")));
    // Without a key there is nothing to sign with, so the offer is empty.
    QVERIFY(!TableProtocol().offer().size());

    std::vector<SeatInfo> six;
    for (int s = 1; s <= 6; ++s)
        six.push_back(infoOf(seatMe(s)));
    const QByteArray start = host.start(kTable, six, 60);
    // Six seats is the fullest table tried here, and its start must still fit into one payload.
    QVERIFY(!start.isEmpty() && start.size() <= wire::kMaxPayload);
    QCOMPARE(host.accept(offer).verdict, Verdict::Ignored); // offers are not entries
    // A start that does not seat this account is not its table's.
    std::vector<SeatInfo> others(six.begin() + 1, six.end());
    // This start is valid in itself, with seat 2 as its host, but seat 1 is not in its list. Seat
    // 1 ignores it and stays free to take its own start below.
    TableProtocol seat2Host(seatMe(2));
    QCOMPARE(host.accept(seat2Host.start(kTable, others, 60)).verdict, Verdict::Ignored);
    QVERIFY(!host.started());
    QCOMPARE(host.accept(start).verdict, Verdict::Appended);
    QCOMPARE(host.timeoutSeconds(), 60);
    // The first entry due after the start is seat 1's reveal; a move can come only once the first
    // dice are thrown.
    QCOMPARE(host.duePoster(), 1);
    QVERIFY(!host.moveDue());

    // Not a start: the host not first, one seat, one account twice.
    TableProtocol other(me);
    QVERIFY(other.start(kTable, others, 60).isEmpty());
    QVERIFY(other.start(kTable, {six[0]}, 60).isEmpty());
    QVERIFY(other.start(kTable, {six[0], six[0]}, 60).isEmpty());
    QVERIFY(TableProtocol().start(kTable, six, 60).isEmpty());
}

void TestTableProtocol::spentChain()
{
    // Seat 2's chain is two throws long: its third reveal cannot be made, and nothing is made up.
    TableProtocol::Me short2 = seatMe(2);
    // The head must come from this short chain, so infoOf(short2) is put into the start below.
    short2.chain = HashChain::fromSeed(QByteArray(32, 'c'), 2);
    std::vector<TableProtocol> seats;
    seats.emplace_back(seatMe(1));
    seats.emplace_back(short2);
    const std::vector<SeatInfo> infos{infoOf(seatMe(1)), infoOf(short2)};
    const auto post = [&seats](const QByteArray& payload) {
        for (TableProtocol& seat : seats)
            QCOMPARE(seat.accept(payload).verdict, Verdict::Appended);
    };
    post(seats[0].start(kTable, infos, 30));
    int throwsRevealed = 0;
    // Counts seat 2's separate reveals. After the start both seats reveal for throw 1; seat 1's
    // move then carries its own value for throw 2, and seat 2 reveals a second time, which uses up
    // its chain.
    while (throwsRevealed < 2) {
        TableProtocol& due = seats[std::size_t(seats[0].duePoster()) - 1];
        if (due.moveDue()) {
            post(due.move(choose(due.game())));
        } else {
            throwsRevealed += due.mySeat() == 2;
            post(due.dueReveal());
        }
    }
    // Throw 3 needs seat 2's value 3: not in its move, nor in its reveal after seat 1's.
    TableProtocol& mover = seats[std::size_t(seats[0].duePoster()) - 1];
    QVERIFY(mover.moveDue());
    // Who moves next depends on the dice, so both cases are covered: seat 2 fails to make its own
    // move, or fails to answer seat 1's.
    if (mover.mySeat() == 2) {
        QVERIFY(mover.move(choose(mover.game())).isEmpty());
    } else {
        post(mover.move(choose(mover.game())));
        QCOMPARE(seats[0].duePoster(), 2);
        // An empty result and no entry: a seat that can reveal nothing more does not post an
        // invented value.
        QVERIFY(seats[1].dueReveal().isEmpty());
    }
}

void TestTableProtocol::tamperedTranscript_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("failure");

    const QByteArray good = finishedTranscript();
    QList<QByteArray> lines = good.split('\n');
    // The file ends in a newline, so the split leaves an empty last piece; join() puts the newline
    // back.
    lines.removeLast();
    const auto join = [](const QList<QByteArray>& ls) { return ls.join('\n') + '\n'; };
    // Gives an index from 0, so the entry's number in the messages is one higher. It is -1 when no
    // line fits.
    const auto firstOf = [&lines](const char* kind, int from) {
        for (int i = from; i < lines.size(); ++i) {
            if (lines[i].startsWith(kind))
                return i;
        }
        return -1;
    };
    // Works on a copy, so one row's change never reaches another row.
    const auto changed = [&](int i, const std::function<void(QByteArray&)>& change) {
        QList<QByteArray> ls = lines;
        change(ls[i]);
        return join(ls);
    };
    // The character always changes, and to another letter, so the line stays readable and only the
    // signature check can fail.
    const auto flip = [](QByteArray& line, qsizetype at) {
        line[at] = line[at] == 'A' ? 'B' : 'A';
    };

    const int roll = firstOf("Y1 roll", 20);
    const int reveal = firstOf("Y1 reveal", 20);
    const int score = firstOf("Y1 score", 20);
    QTest::newRow("a byte of a signature")
        << changed(roll, [&](QByteArray& l) { flip(l, l.size() - 30); }) << roll + 1
        << QStringLiteral("entry %1: the signature does not hold").arg(roll + 1);
    QTest::newRow("a byte of a move: its row") << changed(score, [](QByteArray& l) {
        QList<QByteArray> f = l.split(' ');
        // Field 6 is the row. Row 4 becomes 5 and row 13 becomes 1, so it is a different row but
        // still one of the 13.
        f[6] = QByteArray::number(f[6].toInt() % 13 + 1);
        l = f.join(' ');
    }) << score + 1 << QStringLiteral("entry %1: the signature does not hold").arg(score + 1);
    // Ten characters before the last space lie in the revealed value, not in the signature after
    // it.
    QTest::newRow("a byte of a reveal")
        << changed(reveal, [&](QByteArray& l) { flip(l, l.lastIndexOf(' ') - 10); }) << reveal + 1
        << QStringLiteral("entry %1: the signature does not hold").arg(reveal + 1);
    QTest::newRow("a reveal re-signed by its seat")
        << changed(reveal,
                   [](QByteArray& l) {
                       // The seat's own key signs the false value, so the signature holds and it
                       // is the chain that gives the change away.
                       const int seat = wire::parse(l)->seat;
                       l = resigned(l, seat, [](wire::Entry& e) { e.value = QByteArray(32, 'v'); });
                   })
        << reveal + 1
        << QStringLiteral("entry %1: the reveal does not follow seat %2's chain")
               .arg(reveal + 1)
               .arg(wire::parse(lines[reveal])->seat);
    QTest::newRow("an entry dropped")
        <<
        [&] {
            QList<QByteArray> ls = lines;
            // The entry after the dropped one moves up into its place, and its number is one too
            // high there.
            ls.removeAt(roll);
            return join(ls);
        }()
        << roll + 1
        << QStringLiteral("entry %1: it is numbered after a missing entry").arg(roll + 1);
    QTest::newRow("two entries swapped")
        <<
        [&] {
            QList<QByteArray> ls = lines;
            // The later entry now comes first and is one ahead, so the failure is at the first of
            // the two places.
            ls.swapItemsAt(reveal, reveal + 1);
            return join(ls);
        }()
        << reveal + 1
        << QStringLiteral("entry %1: it is numbered after a missing entry").arg(reveal + 1);
    QTest::newRow("an entry twice") << [&] {
        QList<QByteArray> ls = lines;
        // The copy stands at index roll + 1, which makes it entry roll + 2.
        ls.insert(roll + 1, ls[roll]);
        return join(ls);
    }() << roll + 2 << QStringLiteral("entry %1: a copy of an earlier entry").arg(roll + 2);
    // The totals line is the last one, after the entries.
    const int totals = int(lines.size()) - 1;
    // Field 0 is the line's word and the totals follow by seat, so field 3 is seat 3's, at the end
    // of the line.
    const QByteArray third = lines[totals].split(' ')[3];
    QByteArray wrong = third;
    // Another last digit and the same length, so the line still reads as a totals line and only
    // the amount is wrong.
    wrong.back() = wrong.back() == '9' ? '8' : '9';
    QTest::newRow("a total") << changed(totals,
                                        [&](QByteArray& l) {
                                            l.replace(l.size() - third.size(), third.size(), wrong);
                                        })
                             << totals + 1
                             << QStringLiteral("the totals line: seat 3 has %1, not %2")
                                    .arg(QString::fromLatin1(third), QString::fromLatin1(wrong));
    QTest::newRow("the last entry lost") << [&] {
        QList<QByteArray> ls = lines;
        // The totals line moves up to where the last entry was, so the failure has that entry's
        // number.
        ls.removeAt(totals - 1);
        return join(ls);
    }() << totals << QStringLiteral("the transcript ends before the game's end");
    QTest::newRow("no totals line")
        << join(lines.mid(0, totals)) << totals + 1 << QStringLiteral("the totals line is missing");
}

void TestTableProtocol::tamperedTranscript()
{
    QFETCH(QByteArray, file);
    QFETCH(int, entry);
    QFETCH(QString, failure);
    // The untouched file must pass, or a failure below could have another cause than the change.
    QVERIFY(verifyTranscript(finishedTranscript()).ok);
    const VerifiedGame verified = verifyTranscript(file);
    QVERIFY(!verified.ok);
    QCOMPARE(verified.failure, failure);
    QCOMPARE(verified.failedEntry, entry);
}

void TestTableProtocol::replaysForgeriesAndGaps()
{
    Room room(3);
    Room twin(3); // the same seats, a step ahead where the test needs the entries to come
    QVERIFY(room.playUntil([&] { return room.seats[0].entries() >= 15; }));
    QVERIFY(twin.playUntil([&] { return twin.seats[0].entries() >= 15; }));
    // Compared again after the refused payloads and the gap, to show that none of them was added.
    const int held = room.seats[0].entries();

    // A replay of an earlier entry, as a stranger or the archive brings it.
    QCOMPARE(room.postSame(room.seats[0].transcript()[4]), Verdict::Duplicate);
    // The entry due, signed by a stranger's key, and by a seat that is not due.
    const QByteArray nextEntry = room.next();
    // For the forgeries: one takes this entry and signs it with a foreign key, the other moves it
    // to a seat whose turn it is not.
    const int due = room.seats[0].duePoster();
    const SigningKey stranger = SigningKey::generate();
    wire::Entry forged = *wire::parse(nextEntry);
    QCOMPARE(room.postSame(wire::encode(forged, stranger)), Verdict::Ignored);
    // The next seat round the table: 1 gives 2, 3 gives 1. The entry is signed with that seat's
    // real key, so the signature is good and only the turn is wrong.
    const int notDue = due % 3 + 1;
    forged.seat = notDue;
    QCOMPARE(room.postSame(wire::encode(forged, seatMe(notDue).key)), Verdict::Ignored);
    QCOMPARE(room.postSame("Y1 reveal garbage"), Verdict::Ignored);
    // A second spelling of a held entry's signature (its last character's unused bits set)
    // decodes to the same bytes: refused, so no stranger can make a seat look two-faced.
    QByteArray respelt = room.seats[0].transcript()[6];
    const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // The 64 bytes of a signature take 86 characters, and the last one carries only 2 bits of
    // them. Changing its lowest bit, as from Q to R, leaves the decoded bytes as they were.
    respelt.back() = alphabet[alphabet.indexOf(respelt.back()) ^ 1];
    QCOMPARE(room.postSame(respelt), Verdict::Ignored);
    QCOMPARE(room.seats[0].entries(), held);
    QVERIFY(!room.seats[0].cheat());

    // A gap: the two entries after the next come first, then the missing one.
    const QByteArray first = twin.next();
    QCOMPARE(twin.postSame(first), Verdict::Appended);
    const QByteArray second = twin.next();
    QCOMPARE(twin.postSame(second), Verdict::Appended);
    const QByteArray third = twin.next();
    QCOMPARE(twin.postSame(third), Verdict::Appended);
    // The twin comes to the very entry that the room has made but not posted, which is what lets
    // its later entries fit this room.
    QCOMPARE(first, nextEntry);
    // Two places ahead: the seats keep it and wait. When it comes again it is a duplicate,
    // although it is not yet in the transcript.
    QCOMPARE(room.postSame(third), Verdict::Gap);
    QCOMPARE(room.postSame(second), Verdict::Gap);
    QCOMPARE(room.postSame(third), Verdict::Duplicate);
    QCOMPARE(room.seats[0].entries(), held);
    // The missing entry releases the two that waited, so one post adds three entries.
    QCOMPARE(room.postSame(first), Verdict::Appended);
    for (TableProtocol& seat : room.seats) {
        QCOMPARE(seat.entries(), held + 3);
        QCOMPARE(seat.transcriptDigest(), twin.seats[0].transcriptDigest());
    }
    // Both rooms go on to the same end.
    QVERIFY(room.playToEnd());
    // The twin supplied the entries in order and the room took them out of order, yet both must
    // end with the same digest.
    QVERIFY(twin.playToEnd());
    QCOMPARE(room.seats[2].transcriptDigest(), twin.seats[1].transcriptDigest());
    // After the end nothing more is taken.
    QCOMPARE(room.postSame(room.seats[0].transcript().back()), Verdict::Duplicate);
    QCOMPARE(room.seats[0].dueReveal(), QByteArray());
    const QByteArray last = room.seats[0].transcript().back();
    const int lastSeat = wire::parse(last)->seat;
    // Numbered one after the last, with the right previous hash and a good signature, so the only
    // thing against it is that the game is over. It is ignored and does not count as a cheat.
    const QByteArray afterEnd = resigned(last, lastSeat, [&](wire::Entry& e) {
        ++e.number;
        e.prev = sha256Hex(last);
    });
    QCOMPARE(room.postSame(afterEnd), Verdict::Ignored);
    QCOMPARE(room.seats[0].entries(), int(room.seats[0].transcript().size()));
    QVERIFY(!room.seats[0].cheat());

    // Before the start nothing is taken, and a start comes back as a duplicate.
    TableProtocol late(seatMe(2));
    // Entry 0 is the start. Without it a seat has no keys to check entry 1 against.
    QCOMPARE(late.accept(room.seats[0].transcript()[1]).verdict, Verdict::Ignored);
    QCOMPARE(late.accept(room.seats[0].transcript()[0]).verdict, Verdict::Appended);
    QCOMPARE(late.accept(room.seats[0].transcript()[0]).verdict, Verdict::Duplicate);
    QCOMPARE(late.mySeat(), 2);
}

void TestTableProtocol::restartedSeatGoesOn()
{
    QTemporaryDir dir;
    const TableProtocol::Me before = seatMe(2);
    QString error;
    QVERIFY(saveSeatSecrets(dir.path(), {kTable, before.key, before.chain}, &error));
    Room room(3);
    QVERIFY(room.playUntil([&] { return room.seats[0].entries() >= 30; }));

    // Seat 2 starts again from its state folder and catches up from the archive.
    const std::optional<SeatSecrets> secrets = loadSeatSecrets(dir.path(), kTable, &error);
    QVERIFY2(secrets, qPrintable(error));
    // Key and chain come from the file, the account and name from the old seat. The game itself is
    // not saved here, so the new object starts empty.
    TableProtocol again({before.jid, before.name, secrets->key, secrets->chain});
    // The entries must go in from the start and in order, the seat's own earlier ones among them.
    for (const QByteArray& entry : room.seats[0].transcript())
        QCOMPARE(again.accept(entry).verdict, Verdict::Appended);
    QCOMPARE(again.transcriptDigest(), room.seats[0].transcriptDigest());
    // Takes index 1, seat 2's place, so the room plays on with the restarted seat.
    room.seats[1] = std::move(again);
    // This needs the loaded key and chain to match the start entry: with others the seat's next
    // signature or reveal would be refused.
    QVERIFY(room.playToEnd());
    QCOMPARE(room.seats[1].transcriptDigest(), room.seats[0].transcriptDigest());
    QVERIFY(verifyTranscript(transcriptFile(room.seats[1])).ok);
}

void TestTableProtocol::cheats_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("equivocation") << "equivocation"
                                  << "two different entries of seat %1 at";
    QTest::newRow("a wrong reveal") << "wrong reveal"
                                    << "the reveal does not follow seat %1's chain";
    QTest::newRow("a move's wrong reveal") << "wrong move reveal"
                                           << "the reveal does not follow seat %1's chain";
    QTest::newRow("a roll with no die marked") << "no die"
                                               << "an illegal move (no die marked)";
    QTest::newRow("a score in a filled row") << "filled row"
                                             << "an illegal move (row";
    QTest::newRow("the doubler twice") << "doubler twice"
                                       << "an illegal move (the doubler";
    QTest::newRow("a state that differs") << "state"
                                          << "a state that differs";
    QTest::newRow("another history") << "history"
                                     << "an entry on another history";
}

void TestTableProtocol::cheats()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Room room(3);
    // Only this kind needs a separate reveal to be due; the others start from a move.
    const bool reveal = kind == QLatin1String("wrong reveal");
    // Far enough into the game for a filled row and a used doubler.
    QVERIFY(room.playUntil([&] {
        const TableProtocol& s = room.seats[0];
        const int p = s.game().currentPlayer;
        // The current player must have filled RowOnes and still be able to roll.
        const bool ready =
            s.entries() > 40 && !s.game().cellText[p][RowOnes].empty() && s.game().rollEnabled;
        // With a move due, the player must also have used the doubler, so that asking for it again
        // is illegal.
        return ready && (reveal ? !s.moveDue() : s.moveDue() && s.game().doublerUsed[p]);
    }));
    const int seat = room.seats[0].duePoster();
    const int held = room.seats[0].entries();
    // A correct entry from the seat due; each cheat is this one with a single rule broken and
    // signed again with the seat's own key.
    const QByteArray honest = room.next();
    QByteArray cheat;
    const auto change = [&](const std::function<void(wire::Entry&)>& f) {
        cheat = resigned(honest, seat, f);
    };
    if (kind == QLatin1String("equivocation")) {
        // The honest entry goes in first, so the seats hold it when a second one with the same
        // number and another doubler arrives.
        QCOMPARE(room.postSame(honest), Verdict::Appended);
        change([](wire::Entry& e) { e.move.doubler = !e.move.doubler; });
    } else if (reveal || kind == QLatin1String("wrong move reveal")) {
        // A real value of the seat's own chain but one throw too far, so it does not follow the
        // last one revealed.
        change([&](wire::Entry& e) { e.value = seatMe(seat).chain.value(e.throwNumber + 1); });
    } else if (kind == QLatin1String("no die")) {
        change([](wire::Entry& e) {
            e.kind = wire::Entry::Kind::Roll;
            // The emptied move marks no die.
            e.move = {};
            e.throwNumber = 0;
        });
    } else if (kind == QLatin1String("filled row")) {
        change([](wire::Entry& e) {
            e.kind = wire::Entry::Kind::Score;
            e.move = {};
            e.move.kind = TableMove::Kind::Score;
            // playUntil() stopped only when this player's RowOnes was filled, so scoring there is
            // illegal.
            e.move.row = RowOnes;
        });
    } else if (kind == QLatin1String("doubler twice")) {
        change([](wire::Entry& e) { e.move.doubler = true; });
    } else if (kind == QLatin1String("state")) {
        // Flips one bit of the state recorded in the entry; the move itself remains legal.
        change([](wire::Entry& e) { e.state[0] = char(e.state[0] ^ 1); });
    } else {
        // The entry is linked to a hash that no held entry has.
        change([](wire::Entry& e) { e.prev = sha256Hex("another"); });
    }
    QCOMPARE(room.postSame(cheat), Verdict::Cheat);
    for (const TableProtocol& s : room.seats) {
        QVERIFY(s.cheat());
        QCOMPARE(s.cheat()->seat, seat);
        // Only the beginning is compared, as some reasons go on with details such as an entry or a
        // row. Where the expected text has no %1 the replacement changes nothing.
        QVERIFY2(s.cheat()->reason.startsWith(
                     QString(reason).replace(QLatin1String("%1"), QString::number(seat))),
                 qPrintable(s.cheat()->reason));
        // The evidence is the posted payload byte for byte, with the seat's signature still on it.
        QCOMPARE(s.cheat()->evidence, cheat);
        QCOMPARE(s.duePoster(), 0);
    }
    // The game ends there: the honest entry is no longer taken.
    if (kind != QLatin1String("equivocation"))
        QCOMPARE(room.postSame(honest), Verdict::Ignored);
    // The cheating entry is never added; the one more in the equivocation case is the honest entry
    // posted before it.
    QCOMPARE(room.seats[0].entries(), kind == QLatin1String("equivocation") ? held + 1 : held);
}

QTEST_GUILESS_MAIN(TestTableProtocol)
#include "tst_tableprotocol.moc"
