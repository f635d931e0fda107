// The windows the menus open: About, How to Play and the others.

#include "tst_board.h"

// Each dialog's handler is registered before the command is triggered, because trigger() returns
// only once the dialog is closed; registered later, nothing would dismiss it. The flags prove that
// a dialog of the expected type really came up.
void TestBoard::menuCommandsOpenTheirDialogs()
{
    bool addPlayersShown = false;
    whenModal<TForm3>(
        m_board, [](TForm3* dialog) { dialog->reject(); }, &addPlayersShown);
    m_board->AddaPlayer1->trigger();
    QVERIFY(addPlayersShown);

    // The stat board of no player may tell first that there are no games.
    bool statBoardShown = false;
    // No flag is passed, so the test holds whether or not this message appears.
    whenModal<QMessageBox>(m_board, [](QMessageBox* box) { box->accept(); });
    whenModal<TForm4>(
        m_board, [](TForm4* dialog) { dialog->reject(); }, &statBoardShown);
    m_board->DisplayStatBoard->trigger();
    QVERIFY(statBoardShown);
    QVERIFY(!m_form4->isVisible());
}

// First checks the look of the window as built, then how it opens and closes.
void TestBoard::aboutBox()
{
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About Yomba"));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(m_about->minimumSize(), QSize(512, 291));
    QCOMPARE(m_about->maximumSize(), QSize(512, 291));
    QCOMPARE(m_about->palette().color(QPalette::Window), QColor(0, 128, 0));

    auto* panel = m_about->findChild<QFrame*>(QStringLiteral("Panel1"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(8, 8, 497, 233));
    // Without a fill of its own the panel lets the window's green show through.
    QVERIFY(!panel->autoFillBackground());
    auto* icon = m_about->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    // With the panel as parent, the icon's geometry below counts from the panel's corner, not the
    // window's.
    QCOMPARE(icon->parentWidget(), panel);
    QCOMPARE(icon->geometry(), QRect(8, 8, 121, 137));
    QVERIFY(icon->hasScaledContents());
    auto* product = m_about->findChild<QLabel*>(QStringLiteral("ProductName"));
    QCOMPARE(product->geometry(), QRect(152, 16, 257, 81));
    QCOMPARE(product->text(), QStringLiteral("Yomba, a Dice Game of Skill and Luck"));
    QVERIFY(product->wordWrap());
    QCOMPARE(product->palette().color(QPalette::WindowText), QColor(Qt::blue));
    auto* version = m_about->findChild<QLabel*>(QStringLiteral("Version"));
    // Only the position is fixed; the width follows the text, as aboutVersionLine() checks.
    QCOMPARE(version->pos(), QPoint(200, 104));
    QCOMPARE(version->text(), QStringLiteral("Version"));
    QVERIFY(version->font().bold());
    auto* ok = m_about->findChild<QPushButton*>(QStringLiteral("OKButton"));
    QCOMPARE(ok->geometry(), QRect(215, 252, 75, 25));
    QVERIFY(ok->isDefault());

    QVERIFY(!m_about->isVisible());
    m_board->About->trigger();
    QVERIFY(m_about->isVisible());
    QCOMPARE(shownImage(icon), resourceImage("about"));
    // Not being modal, the window leaves trigger() free to return while it is open, so no
    // whenModal handler is needed here.
    QVERIFY(!m_about->isModal());
    QVERIFY(m_board->isEnabled());
    ok->click();
    QVERIFY(!m_about->isVisible());
    // Enter presses OK.
    m_board->AboutClick();
    // The key goes to a label, which does not use it, so it passes up to the window, and there the
    // default button takes it.
    QTest::keyClick(version, Qt::Key_Return);
    QVERIFY(!m_about->isVisible());
}

void TestBoard::aboutVersionLine()
{
    auto* version = m_about->findChild<QLabel*>(QStringLiteral("Version"));
    VersionInfo info;
    info.FileVersion = QStringLiteral("2.0.0.3");
    m_board->setVersionInfo(info);
    m_board->AboutClick();
    QCOMPARE(version->text(), QStringLiteral("Version: 2.0.0.3"));
    // The label must grow with the longer text, or the end of the number would be cut off.
    QVERIFY(version->width() >= version->sizeHint().width());

    // Already open: the fresh text, still one window.
    m_board->setVersionInfo(VersionInfo{});
    m_board->AboutClick();
    QVERIFY(m_about->isVisible());
    // An empty FileVersion still leaves the colon and the blank, unlike the bare "Version" the
    // label holds before the first opening.
    QCOMPARE(version->text(), QStringLiteral("Version: "));
}

void TestBoard::howToPlayWindow()
{
    QCOMPARE(m_board->HowToPlay->text(), QStringLiteral("How to &Play"));
    QCOMPARE(m_board->menuBar()->cornerWidget(Qt::TopRightCorner)->objectName(),
             QStringLiteral("HowToPlayButton"));
    m_board->HowToPlay->trigger();
    auto* window = m_board->findChild<HowToPlayWindow*>();
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->isModal());
    // Plain text drops the markup, so captions are compared as the reader sees them.
    const QString rules = window->findChild<QTextBrowser*>()->toPlainText();
    for (const char* part :
         {"Upper bonus", "Yomba bonus", "doubler", "last 30 days", "Undo", "preview", "Beginner",
          "Casual", "Expert", "PC/Beg", "PC/Cas", "PC/Exp", "Computer Speed", "Hint", "Review",
          "Pictures", "Sounds", "Set Colors", "Restore Colors"})
        QVERIFY2(rules.contains(QLatin1String(part)), part);
    // Every row as the board labels it, and no row the board does not have.
    for (int row = 1; row <= kRows; ++row)
        QVERIFY2(rules.contains(boardRowCaption(row)), qPrintable(boardRowCaption(row)));
    QVERIFY(!rules.contains(QStringLiteral("Flush or Straight")));
    // The keys of the board and every shortcut the menus show, each in the key table.
    QStringList keys = {QStringLiteral("1 2 3"), QStringLiteral("4 5"), QStringLiteral("Enter"),
                        QStringLiteral("Up, Down"), QStringLiteral("Space")};
    // The shortcuts are gathered from the actions themselves, so a new one without an entry in the
    // key table fails the test.
    for (const QAction* action : m_board->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty())
            keys << action->shortcut().toString(QKeySequence::PortableText);
    }
    // Guards the loop above: had it found no shortcuts, the check below would pass on the fixed
    // keys alone.
    QVERIFY(keys.contains(QStringLiteral("H")) && keys.contains(QStringLiteral("Ctrl+Z")));
    // Starts at the last "Keys", so a key mentioned in the earlier text does not count as listed.
    const QString keyTable = rules.mid(rules.lastIndexOf(QStringLiteral("Keys")));
    // A key must fill a whole line: a plain search for "H" would match inside "Hint". Escaping
    // keeps the plus in "Ctrl+Z" literal.
    for (const QString& key : keys)
        QVERIFY2(keyTable.contains(QRegularExpression(QStringLiteral("(^|\\n)") +
                                                      QRegularExpression::escape(key) +
                                                      QStringLiteral("(\\n|$)"))),
                 qPrintable(key));
}

void TestBoard::howToPlayNamesEveryCommand_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "nl", "it"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In every language the rules name each command of the menus, submenus included, by its
// caption, the quit question's third answer, the stat board's Charts button and the review's
// marks of a hint, each as the game shows it.
void TestBoard::howToPlayNamesEveryCommand()
{
    QFETCH(QString, language);
    // Must come before the windows are built below, as they take their texts while this language
    // is in force.
    const Language catalogue(language);
    // English may have no catalogue, since the source texts are English already.
    QVERIFY(catalogue.loaded() || language == QLatin1String("en"));
    // Built anew, in this language.
    delete m_board;
    // The other windows have the board as parent and go with it, so every pointer is renewed and
    // handed to the new board.
    m_board = new TForm1(m_gs);
    m_form2 = new TForm2(m_board);
    m_about = new TAboutBox(m_board);
    m_form3 = new TForm3(m_board);
    m_form4 = new TForm4(m_board);
    m_board->setWindows(m_form2, m_about, m_form3, m_form4);
    m_board->HowToPlay->trigger();
    auto* window = m_board->findChild<HowToPlayWindow*>();
    QVERIFY(window);
    const QString rules = window->findChild<QTextBrowser*>()->toPlainText();

    QStringList named;
    QList<const QMenu*> menus;
    for (const QAction* top : m_board->menuBar()->actions()) {
        if (top->menu())
            menus << top->menu();
    }
    // The list grows while it is walked: submenus are appended and visited later, at whatever
    // depth. Hence an index and a size read anew each round, where iterators would be invalidated.
    for (qsizetype i = 0; i < menus.size(); ++i) {
        for (const QAction* action : menus[i]->actions()) {
            if (action->menu())
                menus << action->menu();
            // A submenu's own caption is recorded too. The mnemonic mark is removed, so "How to
            // &Play" is sought as "How to Play".
            if (!action->isSeparator())
                named << QString(action->text()).remove(QLatin1Char('&'));
        }
    }
    // With too few menus or captions found, the search below would prove little and still pass.
    QVERIFY(menus.size() > 4 && named.size() > 15);
    // These texts are not menu captions, so the walk above cannot find them. The marks lose their
    // leading blank, which only separates them from the text before.
    named << QCoreApplication::translate("BoardServices", "End, Don't Record")
          << m_form4->findChild<QPushButton*>(QStringLiteral("btnCharts"))->text()
          << QCoreApplication::translate("yomba::ReviewWindow", " (hint followed)").trimmed()
          << QCoreApplication::translate("yomba::ReviewWindow", " (hint not followed)").trimmed();
    // Gathers all missing captions first, so one run names every gap in a language instead of
    // stopping at the first.
    QStringList missing;
    for (const QString& text : std::as_const(named)) {
        if (!rules.contains(text))
            missing << text;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}
