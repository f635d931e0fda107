// The settings kept from run to run and their lock.

#include "tst_board.h"

namespace {

// A board of its own, on the settings the environment gives now, shown and closed as a player
// does; the settings are read when it is made and saved when it closes.
std::unique_ptr<TForm1> shownBoard(GameState& gs)
{
    auto board = std::make_unique<TForm1>(gs);
    gs.noGameRunning = true;
    board->show();
    if (!QTest::qWaitForWindowExposed(board.get()))
        qWarning("the board was not exposed");
    return board;
}

// What stands under folder, without following a link or opening anything but regular files:
// each entry's name and kind, a regular file's bytes, a link's target.
QStringList folderTree(const QString& folder)
{
    QStringList tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        QString entry = path.mid(folder.size());
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            entry += QStringLiteral(" ?");
        else if (S_ISLNK(st.st_mode))
            entry += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
        else if (S_ISREG(st.st_mode))
            entry += QStringLiteral(" = ") + QString::fromLatin1(readBytes(path).toHex());
        else
            entry += QStringLiteral(" mode %1").arg(st.st_mode & S_IFMT, 0, 8);
        tree << entry;
    }
    tree.sort();
    return tree;
}

// Should anything still wait reading the named pipe at path after half a minute, opens it for
// writing and closes it again (every second from then on), so that the reader gets an end of
// file: a build that blocks on the pipe fails its test rather than hanging it. With `free`,
// that is called instead (for a wait on something else in the way).
class PipeRescue {
public:
    explicit PipeRescue(const QString& path, std::function<void()> free = {})
        : m_path(QFile::encodeName(path)), m_free(std::move(free))
    {
    }
    ~PipeRescue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool rescued() const { return m_rescued; }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto wait = std::chrono::seconds(30);
        while (!m_wake.wait_for(lock, wait, [this] { return m_done; })) {
            m_rescued = true;
            if (m_free) {
                m_free();
                continue;
            }
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            wait = std::chrono::seconds(1);
        }
    }

    QByteArray m_path;
    std::function<void()> m_free;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread{[this] { run(); }};
};

const char kFastSettings[] = "[computer]\nspeed=Fast\n";

} // namespace

// The speed, the score preview, the board's place, the review's size and the size step, changed
// in one run, are there in the next; the speed is written as soon as it is chosen.
void TestBoard::settingsLastFromRunToRun()
{
    TempConfigHome home;
    QCOMPARE(GameSettings::pathForRun(), home.file());
    GameState firstGame;
    std::unique_ptr<TForm1> first = shownBoard(firstGame);
    QVERIFY(first->settings().persistent());
    QVERIFY(first->SpeedNormal->isChecked());
    QVERIFY(first->ShowPreview->isChecked());
    QCOMPARE(first->pos(), QPoint(297, 192));
    QVERIFY(!QFile::exists(home.file()));

    first->SpeedFast->trigger();
    QCOMPARE(GameSettings(home.file()).computerSpeed(), ComputerSpeed::Fast);
    first->ShowPreview->trigger();
    first->move(400, 310);
    first->settings().setReviewSize(QSize(700, 560));
    first->settings().setSizeStep(-2);
    QVERIFY(first->close());
    first.reset();
    QCOMPARE(readBytes(home.file()), QByteArray("[board]\n"
                                                "position=@Point(400 310)\n"
                                                "showPreview=false\n"
                                                "sizeStep=-2\n"
                                                "\n"
                                                "[computer]\n"
                                                "speed=Fast\n"
                                                "\n"
                                                "[review]\n"
                                                "size=@Size(700 560)\n"));

    GameState secondGame;
    std::unique_ptr<TForm1> second = shownBoard(secondGame);
    QVERIFY(second->SpeedFast->isChecked());
    QVERIFY(!second->SpeedNormal->isChecked());
    QCOMPARE(second->computerSeats()->speed(), ComputerSpeed::Fast);
    QVERIFY(!second->ShowPreview->isChecked());
    QCOMPARE(second->pos(), QPoint(400, 310));
    QCOMPARE(second->settings().reviewSize(), std::optional<QSize>(QSize(700, 560)));
    QCOMPARE(second->settings().sizeStep(), -2);
    QCOMPARE(folderTree(home.path()).size(), 2); // the folder and the file, no lock left
}

// Whatever stands at the settings file's name, or whatever it holds, that is no settings file
// of the game (a key it does not know, a value out of range) gives the defaults and is left as
// it is for the whole run (nothing through a link); nothing waits on a pipe or reads a device.
void TestBoard::unsoundSettingsGiveTheDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written"); // the game's choice later goes to the file

    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("values out of range") << "values" << false;
    QTest::newRow("place at the ends of int") << "far place" << false;
    QTest::newRow("60 KB of INI-like garbage") << "ini garbage" << false;
    QTest::newRow("link to another file") << "link" << false;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("garbage bytes") << "garbage" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("huge") << "huge" << false;
    QTest::newRow("unreadable") << "unreadable" << false;
    QTest::newRow("its folder a link to a file") << "folder link" << false;
    QTest::newRow("its folder a file") << "folder file" << false;
}

void TestBoard::unsoundSettingsGiveTheDefaults()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    TempConfigHome home;
    const QString file = home.file();
    const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    writeBytes(elsewhere + QStringLiteral("/yomba.conf"), kFastSettings);
    if (kind == QLatin1String("folder link") || kind == QLatin1String("folder file")) {
        if (kind == QLatin1String("folder link"))
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/yomba.conf"), home.folder()));
        else
            writeBytes(home.folder(), kFastSettings);
    } else {
        QVERIFY(QDir().mkpath(home.folder()));
    }
    if (kind == QLatin1String("values")) {
        writeBytes(file, "[computer]\nspeed=99\n[board]\nshowPreview=maybe\n"
                         "position=@Point(-30000 -30000)\nsizeStep=-999\n"
                         "[review]\nsize=@Size(-3 400)\n");
    } else if (kind == QLatin1String("far place")) {
        writeBytes(file,
                   QByteArray(kFastSettings) + "[board]\nposition=@Point(2147483647 2147483647)\n");
    } else if (kind == QLatin1String("ini garbage")) {
        QByteArray bytes(kFastSettings);
        for (int i = 0; bytes.size() < 60 * 1024; ++i)
            bytes += QStringLiteral("[part%1]\nkey%1 = value %2\n; note\nx%1=\n\n")
                         .arg(i)
                         .arg(i * 7919)
                         .toLatin1();
        writeBytes(file, bytes);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/yomba.conf"), file));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    } else if (kind == QLatin1String("garbage")) {
        static const char garbage[] = "\xff\xfe\x00\x01\n[computer]\nspeed=Fast\n\x00\x9c";
        writeBytes(file, QByteArray(garbage, sizeof garbage - 1));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == QLatin1String("huge")) {
        writeBytes(file, kFastSettings + QByteArray("; padding\n").repeated(7000));
    } else if (kind == QLatin1String("unreadable")) {
        if (runningAsRoot())
            QSKIP("root reads through any permission bits");
        writeBytes(file, kFastSettings);
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    }
    const QStringList before = folderTree(home.path());

    PipeRescue rescue(file);
    GameState gs;
    std::unique_ptr<TForm1> board = shownBoard(gs);
    QCOMPARE(board->settings().persistent(), written);
    QVERIFY(board->SpeedNormal->isChecked());
    QCOMPARE(board->computerSeats()->speed(), ComputerSpeed::Normal);
    QVERIFY(board->ShowPreview->isChecked());
    QCOMPARE(board->pos(), QPoint(297, 192));
    QCOMPARE(board->settings().reviewSize(), std::optional<QSize>());
    QCOMPARE(board->settings().sizeStep(), 0);

    board->SpeedInstant->trigger();
    QVERIFY(board->close());
    board.reset();
    QVERIFY(!rescue.rescued());
    if (written)
        QCOMPARE(GameSettings(file).computerSpeed(), ComputerSpeed::Instant);
    else
        QCOMPARE(folderTree(home.path()), before);
}

// The lock beside the file while a copy writes it: one that stands in the way (not a lock
// file, a fresh one of a copy saving just now, or a stale one that cannot be removed) leaves
// the file as it was, without waiting, and the options last for the run; a stale one is taken
// over.
void TestBoard::settingsLockNeverHoldsTheGame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");

    QTest::newRow("no lock") << "none" << true;
    QTest::newRow("stale lock") << "stale" << true;
    QTest::newRow("fresh lock") << "fresh" << false;
    QTest::newRow("stale lock, a folder at its removal lock") << "rmlock" << false;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
}

void TestBoard::settingsLockNeverHoldsTheGame()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    TempConfigHome home;
    const QString lock = home.file() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(home.folder()));
    writeBytes(home.file(), "[computer]\nspeed=Slow\n");
    if (kind == QLatin1String("stale") || kind == QLatin1String("fresh") ||
        kind == QLatin1String("rmlock")) {
        writeBytes(lock, QByteArray());
        if (kind != QLatin1String("fresh")) {
            QFile f(lock);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        }
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
    }
    const QString rmlock = lock + QStringLiteral(".rmlock");
    if (kind == QLatin1String("rmlock"))
        QVERIFY(QDir().mkpath(rmlock));
    const QStringList before = folderTree(home.path());

    // A save that waits on the removal lock is freed by removing that folder.
    PipeRescue rescue(lock, kind == QLatin1String("rmlock")
                                ? std::function<void()>([rmlock] { QDir().rmdir(rmlock); })
                                : std::function<void()>());
    GameState gs;
    std::unique_ptr<TForm1> board = shownBoard(gs);
    QVERIFY(board->SpeedSlow->isChecked());
    board->SpeedFast->trigger();
    QVERIFY(board->close());
    QCOMPARE(board->settings().computerSpeed(), ComputerSpeed::Fast);
    board.reset();
    QVERIFY(!rescue.rescued());
    if (written) {
        QCOMPARE(GameSettings(home.file()).computerSpeed(), ComputerSpeed::Fast);
        QVERIFY(!QFile::exists(lock));
    } else {
        QCOMPARE(folderTree(home.path()), before);
    }
}
