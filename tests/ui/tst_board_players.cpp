// The players chosen and their pictures on the board.

#include "tst_board.h"

void TestBoard::playerPicture()
{
    QFile source(QStringLiteral(":/pictures/die2p.jpg"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray jpeg = source.readAll();
    const QImage annPicture = decodeJpeg(jpeg).convertToFormat(QImage::Format_RGB32);
    QFile ann(QStringLiteral("ANN.jpg"));
    QVERIFY(ann.open(QIODevice::WriteOnly));
    ann.write(jpeg);
    ann.close();
    QFile bad(QStringLiteral("BAD.jpg"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(jpeg.left(jpeg.size() / 2));
    bad.close();

    auto showFor = [this](const char* name) { m_board->showPlayerPicture(name); };
    showFor("ANN");
    // Decoded on a worker thread, shown when it is ready.
    QTRY_VERIFY(m_board->imPlayer->isVisible());
    QCOMPARE(shownImage(m_board->imPlayer), annPicture);
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));

    showFor("BOB"); // no picture
    QVERIFY(!m_board->imPlayer->isVisible());
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));

    showFor("BAD"); // a file that does not decode counts as missing
    QVERIFY(!m_board->imPlayer->isVisible());
    QTRY_COMPARE(PlayerPictures::instance().picture(QStringLiteral("BAD")).status,
                 PlayerPicture::Unusable);
    QVERIFY(!m_board->imPlayer->isVisible());
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));

    // Back to the player whose picture it still holds: shown without reading the file.
    QVERIFY(QFile::remove(QStringLiteral("ANN.jpg")));
    showFor("ANN");
    QVERIFY(m_board->imPlayer->isVisible());
    QCOMPARE(shownImage(m_board->imPlayer), annPicture);

    // A click on the picture runs the same routine, for the current player.
    m_gs.playerNames[1] = "BOB";
    m_gs.currentPlayer = 1;
    QTest::mouseClick(m_board->imPlayer, Qt::LeftButton);
    QVERIFY(!m_board->imPlayer->isVisible());
}

// A picture is read and decoded once per game: the turns and the stat board take it as it was
// at the start; a new game reads the file again.
void TestBoard::pictureKeptForTheGame()
{
    auto copyPicture = [](const char* stored, const char* file) {
        QFile::remove(QString::fromLatin1(file));
        QVERIFY(QFile::copy(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(stored)),
                            QString::fromLatin1(file)));
        QFile::setPermissions(QString::fromLatin1(file), QFile::ReadOwner | QFile::WriteOwner);
    };
    copyPicture("die2p", "ANN.jpg");
    copyPicture("die3g", "CY.jpg");
    m_gs.playerNames = {"", "ANN", "CY", "", "", "", ""};
    m_gs.playerCount = 2;
    m_gs.noGameRunning = true;
    auto showFor = [this](const char* name) { m_board->showPlayerPicture(name); };
    showFor("ANN");
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
    showFor("CY");
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("CY"));

    // A new file in the middle of the game: the turn comes back to the picture kept, at once.
    copyPicture("die5g", "ANN.jpg");
    showFor("ANN");
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
    QCOMPARE(shownImage(m_board->imPlayer), resourceImage("die2p"));

    QFile history(historyFileName(QStringLiteral("ANN")));
    QVERIFY(history.open(QIODevice::WriteOnly));
    history.write("2026/03/01|09:30| 210\r\n");
    history.close();
    m_gs.currentPlayer = 1;
    QImage onStatBoard;
    whenModal<TForm4>(m_board, [&onStatBoard](TForm4* board) {
        onStatBoard = shownImage(board->findChild<QLabel*>(QStringLiteral("imPlayer")));
        board->accept();
    });
    m_board->DisplayStatBoardClick();
    // Shown whole in the board's square, in its own proportions.
    QImage original;
    QVERIFY(loadJpegResource(QStringLiteral("die2p"), original));
    QCOMPARE(onStatBoard, original.scaled(144, 144, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32));

    // The next game reads it again.
    m_board->New1Click();
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("ANN"));
    QTRY_COMPARE(shownImage(m_board->imPlayer), resourceImage("die5g"));
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
}

void TestBoard::playersChosenFillsBoard()
{
    QFile history(historyFileName(QStringLiteral("ABCDEFGH")));
    QVERIFY(history.open(QIODevice::WriteOnly));
    const QDateTime when(QDate(2024, 5, 1), QTime(12, 0));
    history.write(formatGameRecord(when, 100) + "\r\n" + formatGameRecord(when, 201) + "\r\n");
    history.close();

    m_board->showRollButton(false, {CaptionId::RollDice});
    m_board->setMenuEnabled(MenuCommand::New, false);
    emit m_form2->playersChosen(SeatChoice{"", "ABCDEFGH", "", "", "Bo", ""});
    QCOMPARE(m_gs.playerNames, (std::array<std::string, kSeats + 1>{"", "ABCDEFGH", "Bo"}));
    QCOMPARE(int(m_gs.playerCount), 2);
    QCOMPARE(int(m_gs.currentPlayer), 1);

    QCOMPARE(child<QLineEdit>("P1Name")->text(), QStringLiteral("ABCDEF"));
    QCOMPARE(child<QLineEdit>("P2Name")->text(), QStringLiteral("Bo"));
    QVERIFY(child<QLineEdit>("P3Name")->text().isEmpty());
    QCOMPARE(child<QLineEdit>("P1Avg")->text(),
             QString::fromLatin1(playerAverage(QStringLiteral("ABCDEFGH")).toLatin1()));
    QCOMPARE(child<QLineEdit>("P1Avg")->text().size(), 4);
    QCOMPARE(child<QLineEdit>("P2Avg")->text(), QStringLiteral("   0"));
    QVERIFY(child<QRadioButton>("rbP1")->isChecked());
    QVERIFY(m_board->New1->isEnabled());
    QVERIFY(m_board->btnRollDice->isVisible() && m_board->btnRollDice->isEnabled());
    QVERIFY(m_gs.rollEnabled);
    QVERIFY(m_board->lblCurrPl->isVisible());
    QVERIFY(m_board->lblCP->isVisible());
    QVERIFY(m_board->imPlayer->isVisible());
}

void TestBoard::pickForPlayWithoutPlayers()
{
    bool closed = false;
    QString message;
    whenModal<TForm2>(
        m_board, [](TForm2* dialog) { dialog->reject(); }, &closed);
    whenModal<QMessageBox>(m_board, [&message](QMessageBox* box) {
        message = box->windowTitle() + QLatin1Char('|') + box->text();
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        box->button(QMessageBox::Ok)->click();
    });
    m_board->PickforPlay1Click();
    QVERIFY(closed);
    QCOMPARE(message, QStringLiteral("Yomba, A Dice Game of Skill and Luck|"
                                     "To play the game, pick some players: \r\n"
                                     "Players|Pick for Play"));
    QVERIFY(!child<QWidget>("Image1")->isVisible());
}

void TestBoard::pickForPlayKeepsEarlierPlayers()
{
    // The close box keeps the players chosen before: a new game starts with them.
    m_gs.playerNames = {"", "ANN", "BOB", "", "", "", ""};
    m_gs.playerCount = 2;
    whenModal<TForm2>(m_board, [](TForm2* dialog) { dialog->reject(); });
    m_board->PickforPlay1Click();
    QVERIFY(!m_gs.noGameRunning);
    QVERIFY(m_board->cell(2, RowOnes)->isVisible());
    QVERIFY(!m_board->cell(3, RowOnes)->isVisible());
    QVERIFY(child<QWidget>("Image5")->isVisible());
    QVERIFY(!m_board->PickforPlay1->isEnabled());
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("ANN"));
}

void TestBoard::rosterSavedEnablesPickForPlay()
{
    m_board->setMenuEnabled(MenuCommand::PickForPlay, false);
    emit m_form3->rosterSaved();
    QVERIFY(m_board->PickforPlay1->isEnabled());
}
