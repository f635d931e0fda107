// Closing the board, with and without a game.

#include "tst_board.h"

void TestBoard::closeWithoutGame()
{
    // With no game running there is nothing to confirm: close() must succeed without a question.
    m_gs.noGameRunning = true;
    QVERIFY(m_board->close());
    QVERIFY(!m_board->isVisible());
    QCOMPARE(m_log->heard, (QList<Heard>{{QStringLiteral("TYFPY"), 2}}));

    // Shown again with an empty log, so the second exit, through the menu with the sound off, is
    // judged by itself.
    m_board->show();
    m_log->heard.clear();
    m_board->SoundOffClick();
    m_board->Exit1->trigger();
    QVERIFY(!m_board->isVisible());
    QVERIFY(m_log->heard.isEmpty());
}

void TestBoard::closeDuringGame()
{
    startRunningGame(2);
    m_log->heard.clear();
    QString question;
    bool answered = false;
    // Set up before close(), which does not return until the box is answered. The checks inside
    // run only if a box appears, and the answered flag proves that it did.
    whenModal<QMessageBox>(
        m_board,
        [&question](QMessageBox* box) {
            question = box->windowTitle() + QLatin1Char('|') + box->text();
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            // Escape means No, so the game goes on; Enter takes the default, Yes.
            QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
            box->button(QMessageBox::No)->click();
        },
        &answered);
    QVERIFY(!m_board->close());
    QVERIFY(answered);
    QCOMPARE(question, QStringLiteral("Confirm|") + QString::fromLatin1(kQuitQuestion));
    QVERIFY(m_board->isVisible());
    QVERIFY(m_log->heard.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("ANN.DAT")));

    // Yes records the current total of the player who has scored and closes; the one who has
    // scored nothing has played no game.
    m_gs.cellText[1][RowOnes] = "3";
    // The total is written directly, so the 57 at the end of ANN.DAT can only come from this
    // field. BOB has no filled cell and gets no file.
    m_gs.scores[1][RowGrand] = 57;
    whenModal<QMessageBox>(m_board,
                           [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    QVERIFY(m_board->close());
    QCOMPARE(m_log->heard, (QList<Heard>{{QStringLiteral("TYFPY"), 2}}));
    QFile ann(QStringLiteral("ANN.DAT"));
    QVERIFY(ann.open(QIODevice::ReadOnly));
    QVERIFY(ann.readAll().endsWith("|  57\r\n"));
    QVERIFY(!QFile::exists(QStringLiteral("BOB.DAT")));
}

void TestBoard::closingHidesWindowsBeforeItsSound()
{
    m_gs.noGameRunning = true;
    m_about->show();
    QStringList shownDuringSound;
    // Runs inside close() at the moment the sound is asked for, and notes which of the two windows
    // is still visible then.
    setSoundRecorder([&](const QString&, SoundMode) {
        for (QWidget* w : {static_cast<QWidget*>(m_board), static_cast<QWidget*>(m_about)})
            if (w->isVisible())
                shownDuringSound << w->objectName();
    });
    QVERIFY(m_board->close());
    QCOMPARE(shownDuringSound, QStringList());
}
