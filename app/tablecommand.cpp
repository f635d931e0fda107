/*
 * Plays one computer seat at an online table from the command line, or checks a finished
 * transcript instead. The arguments become an Options first, and --verify takes its own branch
 * before a password is read or a session built. For a game, the session, the seats and the
 * computer are wired together by signals, seats.open starts the play, and the event loop runs
 * until the finished or failed handler ends it. Those handlers set an exit code that is read again
 * after the loop. Results go to standard output, messages and progress to standard error.
 */
#include "tablecommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <ctime>
#include <optional>
#include <sys/resource.h>

#include "gamesession.h"
#include "quietboard.h"
#include "savefile.h"
#include "strategy/yombarules.h"
#include "strategyprovider.h"
#include "tablecomputer.h"
#include "tableprotocol.h"
#include "tableseats.h"

namespace yomba {

namespace {

const char kUsage[] =
    "usage: yomba-table --server HOST:PORT --account JID --password-file FILE [--ca-file FILE]\n"
    "                   (--host ROOM --seats N | --join ROOM)\n"
    "                   [--level Beginner|Casual|Expert] [--name NAME] [--pace MS]\n"
    "                   [--transcript FILE] [--state-dir DIR] [--timeout SECONDS]\n"
    "       yomba-table --verify FILE\n";

// Unscoped, so that the names pass directly as the int codes that fail and the caller use.
enum Exit { Finished = 0, BadCommandLine = 1, NoServer = 2, NoFinish = 3, BadTranscript = 4 };

// Made at the first use and shared from then on. Text waits in the stream's buffer, so the paths
// that print results flush before they return or leave the loop.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Hands the code back so that a caller can report and leave in one return statement.
int fail(int code, const QString& message)
{
    err() << "yomba-table: " << message << '\n';
    if (code == BadCommandLine)
        err() << kUsage;
    err().flush();
    return code;
}

struct Options {
    TableRequest request;
    QString passwordFile;
    QString transcript;
    QString verify;
    QString timings;
    strategy::ComputerLevel level = strategy::ComputerLevel::Expert;
    int paceMs = 0;
    // Kept beside request.host so that parse can notice --host and --join given together.
    bool joined = false;
};

// The command line read into options, or the sentence that says what is wrong with it.
std::optional<Options> parse(const QStringList& arguments, QString* why)
{
    Options options;
    bool seatsGiven = false;
    // Each round takes two arguments, the flag here and its value by the ++i below. With "--pace
    // 200 --name" the second round finds nothing after --name and refuses the command line.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& flag = arguments[i];
        if (i + 1 >= arguments.size()) {
            *why = QStringLiteral("%1 needs a value").arg(flag);
            return std::nullopt;
        }
        const QString value = arguments[++i];
        bool ok = true;
        if (flag == QLatin1String("--server")) {
            options.request.server = value;
        } else if (flag == QLatin1String("--account")) {
            options.request.account = value;
        } else if (flag == QLatin1String("--password-file")) {
            options.passwordFile = value;
        } else if (flag == QLatin1String("--ca-file")) {
            options.request.caFile = value;
        } else if (flag == QLatin1String("--host")) {
            options.request.host = true;
            options.request.table = value;
        } else if (flag == QLatin1String("--join")) {
            options.joined = true;
            options.request.table = value;
        } else if (flag == QLatin1String("--seats")) {
            // toInt clears ok for text that is no whole number or does not fit an int; the check
            // after the chain turns that into a refusal.
            options.request.seats = value.toInt(&ok);
            seatsGiven = true;
        } else if (flag == QLatin1String("--level")) {
            const std::optional<strategy::ComputerLevel> level =
                strategy::levelNamed(value.toStdString());
            ok = level.has_value();
            if (level)
                options.level = *level;
        } else if (flag == QLatin1String("--name")) {
            options.request.name = value;
        } else if (flag == QLatin1String("--pace")) {
            options.paceMs = value.toInt(&ok);
            // A pace of 0 is accepted and a negative one is not, while --timeout must be above 0.
            ok = ok && options.paceMs >= 0;
        } else if (flag == QLatin1String("--transcript")) {
            options.transcript = value;
        } else if (flag == QLatin1String("--state-dir")) {
            options.request.stateDir = value;
        } else if (flag == QLatin1String("--timeout")) {
            options.request.timeoutSeconds = value.toInt(&ok);
            ok = ok && options.request.timeoutSeconds > 0;
        } else if (flag == QLatin1String("--invite")) {
            // Appended, so repeating the option adds an invitation, where repeating --name or
            // --pace replaces the value.
            options.request.invites.append(value);
        } else if (flag == QLatin1String("--timings")) {
            options.timings = value;
        } else if (flag == QLatin1String("--verify")) {
            options.verify = value;
        } else {
            *why = QStringLiteral("unknown option %1").arg(flag);
            return std::nullopt;
        }
        if (!ok) {
            *why = QStringLiteral("%1 does not take %2").arg(flag, value);
            return std::nullopt;
        }
    }
    // The two arguments are the flag and its path, so any further option is refused. Returning
    // here also skips the checks below, since a transcript needs no server, account or password.
    if (!options.verify.isEmpty()) {
        if (arguments.size() != 2) {
            *why = QStringLiteral("--verify takes a transcript and nothing else");
            return std::nullopt;
        }
        return options;
    }
    if (options.request.server.isEmpty() || options.request.account.isEmpty() ||
        options.passwordFile.isEmpty()) {
        *why = QStringLiteral("--server, --account and --password-file are needed");
        return std::nullopt;
    }
    // Exactly one of the two must be set: --host together with --join makes both true, hence
    // equal, and is refused.
    if (options.request.host == options.joined) {
        *why = QStringLiteral("either --host ROOM --seats N or --join ROOM");
        return std::nullopt;
    }
    // A host must give the number of seats and a joiner must not: --join with --seats 3 compares
    // false with true and is refused.
    if (options.request.host != seatsGiven) {
        *why = QStringLiteral("--seats goes with --host");
        return std::nullopt;
    }
    // Left until the checks have passed, because the default is derived from the account and the
    // table's name.
    if (options.request.stateDir.isEmpty())
        options.request.stateDir = defaultStateDir(options.request.account, options.request.table);
    return options;
}

// Stops at the end of the shorter list, so lists of different lengths are never read past their
// end. Seats are printed counting from 1.
void printSeats(const std::vector<net::SeatInfo>& seats, const std::vector<std::int32_t>& totals)
{
    for (std::size_t i = 0; i < seats.size() && i < totals.size(); ++i)
        out() << "seat " << i + 1 << ' ' << seats[i].name << ' ' << totals[i] << '\n';
}

int verify(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(BadCommandLine, QStringLiteral("%1: %2").arg(path, file.errorString()));
    const net::VerifiedGame game = net::verifyTranscript(file.readAll());
    if (!game.ok) {
        // A failedEntry of 7 puts "entry 7: " before the reason; 0 leaves the prefix out.
        const QString where =
            game.failedEntry > 0 ? QStringLiteral("entry %1: ").arg(game.failedEntry) : QString();
        return fail(BadTranscript,
                    QStringLiteral("the transcript does not hold: %1%2").arg(where, game.failure));
    }
    printSeats(game.seats, game.totals);
    out().flush();
    return Finished;
}

// The password file's first line.
std::optional<QString> readPassword(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Reads at most 4096 bytes and drops everything from the first newline on. "abc\r\n" is cut to
    // "abc\r" and then to "abc". A file without a newline counts whole up to that limit, and an
    // empty file gives an empty password, not an error.
    QByteArray bytes = file.read(4096);
    if (const qsizetype end = bytes.indexOf('\n'); end >= 0)
        bytes.truncate(end);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

void writeTranscript(const QString& path, const net::TableProtocol& table)
{
    if (path.isEmpty())
        return;
    // Each step runs only if the one before succeeded, so a failed write is not committed. A
    // failure is reported but leaves the game's exit code as it is.
    FileReplacement file(path);
    if (!(file.open() && file.write(net::transcriptFile(table)) && file.commit()))
        err() << "yomba-table: the transcript was not written: " << file.error() << '\n';
}

} // namespace

int runTableCommand(const QStringList& arguments)
{
    QString why;
    std::optional<Options> options = parse(arguments, &why);
    if (!options)
        return fail(BadCommandLine, why);
    if (!options->verify.isEmpty())
        return verify(options->verify);
    const std::optional<QString> password = readPassword(options->passwordFile, &why);
    if (!password)
        return fail(BadCommandLine, why);
    options->request.password = *password;

    // The session is built on gs and board, the seats on the session, the computer on both. Locals
    // are destroyed in reverse, so each goes before what it was built on; keep this order.
    GameState gs;
    // No window: the board shows nothing, and its own chance is never asked for, since every
    // throw's dice come from the table.
    net::QuietBoard board;
    GameSession session(gs, board);
    TableSeats seats(session);
    session.addSeatKind(seats);
    TableComputer computer(seats, session, options->level, options->paceMs);

    // Casual and Expert play by the table once it is there (from the cache, or computed on a
    // worker), by the rule of thumb until then; asked for when the game begins, so that a seat
    // that never gets to the table computes nothing.
    std::optional<StrategyProvider> provider;
    if (options->level != strategy::ComputerLevel::Beginner) {
        // Built in place, since a QObject cannot be copied or moved. At Beginner the optional
        // stays empty and neither connection is made.
        provider.emplace(strategy::yombaRules(),
                         strategyFilesFor(QString::fromStdString(strategy::yombaRules().name)));
        QObject::connect(&*provider, &StrategyProvider::ready, &computer,
                         [&] { computer.setTable(provider->strategy()); });
        QObject::connect(&seats, &TableSeats::gameStarted, &*provider,
                         [&] { provider->request(); });
    }

    // For the load benchmark: when each entry was sent here and taken here, on the clock that
    // every process of the machine shares.
    QFile timings(options->timings);
    if (!options->timings.isEmpty()) {
        // Opened before the table is, so a bad path ends the command before any seat is asked for.
        if (!timings.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(BadCommandLine,
                        QStringLiteral("%1: %2").arg(options->timings, timings.errorString()));
        // A line holds a word, an entry number and nanoseconds: entry 4 sent at 12 s and 345 ns
        // gives "sent 4 12000000345". The seconds are widened to 64 bits before the
        // multiplication, which would overflow 32 bits from 3 s on. The connections copy this
        // lambda, but its reference leads them all to the one file.
        const auto note = [&timings](const char* what, int entry) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            timings.write(QByteArray(what) + ' ' + QByteArray::number(entry) + ' ' +
                          QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) + '\n');
        };
        note("begin", 0);
        QObject::connect(&seats, &TableSeats::caughtUp, [note] { note("caughtup", 0); });
        QObject::connect(&seats, &TableSeats::entrySent,
                         [note](int entry) { note("sent", entry); });
        QObject::connect(&seats, &TableSeats::entryTaken,
                         [note](int entry) { note("taken", entry); });
    }

    int code = Finished;
    QObject::connect(&seats, &TableSeats::gathering, [&](int joined, int wanted) {
        err() << "yomba-table: table " << options->request.table << " open: " << joined << " of "
              << wanted << " seats\n";
        err().flush();
    });
    QObject::connect(&seats, &TableSeats::finished, [&] {
        writeTranscript(options->transcript, seats.protocol());
        printSeats(seats.protocol().seats(), seats.protocol().totals());
        out() << "transcript " << seats.protocol().transcriptDigest() << '\n';
        out().flush();
        code = Finished;
        QCoreApplication::exit(code);
    });
    // A game that broke off still leaves the transcript of what the protocol holds.
    QObject::connect(&seats, &TableSeats::failed, [&](TableFailure failure, const QString& text) {
        writeTranscript(options->transcript, seats.protocol());
        // Several failures share an exit code: a refused login counts as no server, and a table
        // not found, lost or ended counts as no finish.
        switch (failure) {
        case TableFailure::BadRequest:
            code = BadCommandLine;
            break;
        case TableFailure::Unreachable:
        case TableFailure::LoginRefused:
            code = NoServer;
            break;
        case TableFailure::NoTable:
        case TableFailure::Lost:
        case TableFailure::Ended:
            code = NoFinish;
            break;
        }
        fail(code, text);
        QCoreApplication::exit(code);
    });
    // A failure signalled during open has already set code and printed its message, but exit has
    // no effect before exec runs, so the function must return here itself. Without such a signal
    // code is still Finished, which would report success, so BadCommandLine takes its place.
    if (!seats.open(options->request))
        return code == Finished ? BadCommandLine : code;
    // Blocks until one of the two handlers calls exit. Its result is not needed, as code already
    // holds the same number.
    QCoreApplication::exec();
    seats.close();
    // What the room carried that was no entry of this table (a replay, a forgery), noted.
    for (const QString& reason : seats.ignored())
        err() << "yomba-table: ignored: " << reason << '\n';
    err().flush();
    // The file is open only with --timings. The process's peak memory goes last, with a closing 0
    // to keep three fields on the line.
    if (timings.isOpen()) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        timings.write("maxrss " + QByteArray::number(qint64(usage.ru_maxrss)) + " 0\n");
    }
    // Overrides even a finished game, because dice drawn by the board did not come from the table.
    if (!board.drawn.empty())
        return fail(NoFinish, QStringLiteral("the board drew dice of its own"));
    return code;
}

} // namespace yomba
