#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "boardscale.h"
#include "configfolder.h"
#include "gamesettings.h"
#include "sizeladder.h"

using namespace yomba;

static QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size steps on a plain main window: nothing of the board but a menu bar and a client
// with one control.
class TestSizeLadder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("YOMBA_NO_SETTINGS", "1"); }
    void init();
    void cleanup() { m_window.reset(); }

    void stepsGoUpToWhatTheScreenHolds();
    void setStepIsClampedToTheLadderAndTheScreen_data();
    void setStepIsClampedToTheLadderAndTheScreen();
    void lastStepTakenAgainNotRewritten();

private:
    // A window holding a ladder over settings; shown.
    SizeLadder* makeLadder(GameSettings& settings);

    std::unique_ptr<QMainWindow> m_window;
    QLabel* m_control = nullptr;
    std::unique_ptr<GameSettings> m_settings;
};

void TestSizeLadder::init()
{
    m_settings = std::make_unique<GameSettings>(QString());
}

SizeLadder* TestSizeLadder::makeLadder(GameSettings& settings)
{
    m_window = std::make_unique<QMainWindow>();
    m_window->menuBar()->addMenu(QStringLiteral("&Game"));
    auto* client = new QWidget;
    m_control = new QLabel(client);
    m_control->setGeometry(111, 78, 32, 17);
    m_window->setCentralWidget(client);
    auto* ladder = new SizeLadder(m_window.get(), settings);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return ladder;
}

// Up one step at a time to the largest the screen holds (the double board on 1280 x 1024),
// down to the smallest, and back to the design; each new step is told once, the window sized
// to the board and the menu bar, the control scaled with it.
void TestSizeLadder::stepsGoUpToWhatTheScreenHolds()
{
    SizeLadder* ladder = makeLadder(*m_settings);
    QVERIFY(ladder);
    QCOMPARE(m_window->pos(), QPoint(297, 192));
    QTRY_COMPARE(m_window->centralWidget()->size(), QSize(611, 459));
    ladder->restore();
    QSignalSpy steps(ladder, &SizeLadder::stepChanged);
    for (int i = 0; i < 10; ++i)
        ladder->zoomIn();
    QCOMPARE(ladder->step(), 4);
    QCOMPARE(ladder->factor(), 2.0);
    QCOMPARE(m_window->size(), ladder->windowSizeFor(2));
    QTRY_COMPARE(m_window->centralWidget()->size(), QSize(1222, 918));
    QCOMPARE(m_control->geometry(), QRect(222, 156, 64, 34));
    QVERIFY(m_window->screen()->availableGeometry().contains(m_window->frameGeometry()));
    for (int i = 0; i < 10; ++i)
        ladder->zoomOut();
    QCOMPARE(ladder->factor(), 0.75);
    ladder->zoomReset();
    QTRY_COMPARE(m_window->centralWidget()->size(), QSize(611, 459));
    QCOMPARE(m_control->geometry(), QRect(111, 78, 32, 17));

    QList<int> told;
    for (const QList<QVariant>& step : std::as_const(steps))
        told << step.first().toInt();
    QCOMPARE(told, (QList<int>{1, 2, 3, 4, 3, 2, 1, 0, -1, -2, 0}));
}

void TestSizeLadder::setStepIsClampedToTheLadderAndTheScreen_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("shown");
    QTest::addColumn<double>("factor");
    QTest::newRow("below the smallest") << -20 << -2 << 0.75;
    QTest::newRow("one down") << -1 << -1 << 0.875;
    QTest::newRow("designed") << 0 << 0 << 1.0;
    QTest::newRow("the largest the screen holds") << 4 << 4 << 2.0;
    QTest::newRow("larger than the screen") << 6 << 4 << 2.0;
    QTest::newRow("beyond the ladder") << 20 << 4 << 2.0;
}

void TestSizeLadder::setStepIsClampedToTheLadderAndTheScreen()
{
    QFETCH(int, step);
    QFETCH(int, shown);
    QFETCH(double, factor);
    SizeLadder* ladder = makeLadder(*m_settings);
    QVERIFY(ladder);
    ladder->setStep(step);
    QCOMPARE(ladder->step(), shown);
    QCOMPARE(ladder->factor(), factor);
    QCOMPARE(m_window->size(), ladder->windowSizeFor(factor));
}

// The step of the last run is shown again as far as the screen holds it, and the file is left
// as it was; the next step a player takes is written at once.
void TestSizeLadder::lastStepTakenAgainNotRewritten()
{
    TempConfigHome home;
    {
        GameSettings last;
        last.setSizeStep(7);
        QVERIFY(last.save());
    }
    const QByteArray before = fileBytes(home.file());
    QVERIFY(before.contains("sizeStep=7\n"));

    GameSettings settings;
    SizeLadder* ladder = makeLadder(settings);
    QVERIFY(ladder);
    ladder->restore();
    QCOMPARE(ladder->step(), 4);
    QCOMPARE(fileBytes(home.file()), before);
    ladder->zoomOut();
    QCOMPARE(GameSettings(home.file()).sizeStep(), 3);
}

QTEST_MAIN(TestSizeLadder)
#include "tst_sizeladder.moc"
