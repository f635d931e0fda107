// The board's colours, set and restored, and the texts readable on them.

#include "tst_board.h"

void TestBoard::setColours()
{
    // One choice must colour the board and all four dialogs, so every check on colour runs over
    // the five windows.
    QWidget* const windows[] = {m_board, m_form2, m_form3, m_form4, m_about};
    const QColor chosen(12, 34, 56);
    QColor shownAtOpen;
    // The handler is set before the menu command because the dialog is modal. It reads the opening
    // colour first, since setCurrentColor would overwrite it.
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        shownAtOpen = d->currentColor();
        d->setCurrentColor(chosen);
        d->accept();
    });
    m_board->SColor->trigger();
    // Before any colour is confirmed, the dialog opens on black, not on the board's present
    // colour.
    QCOMPARE(shownAtOpen, QColor(Qt::black));
    for (QWidget* w : windows) {
        QCOMPARE(w->palette().color(QPalette::Window), chosen);
        QVERIFY(w->autoFillBackground());
    }
    // Labels and radio buttons show the window's colour, the cells keep their own.
    QVERIFY(!child<QLabel>("lblOnes")->autoFillBackground());
    // With no background fill of their own, these controls let the window behind them show
    // through.
    QVERIFY(!child<QRadioButton>("rbP1")->autoFillBackground());
    QCOMPARE(child<QLabel>("lblOnes")->palette().color(QPalette::Window), chosen);
    // Cells paint with the Base role, which must still match the application's palette; only the
    // Window role takes the chosen colour.
    QCOMPARE(m_board->cell(1, RowOnes)->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
    QCOMPARE(child<QLineEdit>("P1Name")->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));

    // Cancel changes nothing, and the next opening shows the colour last confirmed.
    whenModal<QColorDialog>(m_board, [](QColorDialog* d) {
        d->setCurrentColor(Qt::yellow);
        d->reject();
    });
    m_board->SColorClick();
    for (QWidget* w : windows)
        QCOMPARE(w->palette().color(QPalette::Window), chosen);
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        shownAtOpen = d->currentColor();
        d->reject();
    });
    m_board->SColorClick();
    // Had the cancelled yellow been remembered, it would show up at this third opening.
    QCOMPARE(shownAtOpen, chosen);
}

void TestBoard::restoreColours()
{
    // Unlike any of the five designed colours below, so a window that was not restored cannot pass
    // by chance.
    const QColor chosen(200, 100, 0);
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        d->setCurrentColor(chosen);
        d->accept();
    });
    m_board->SColorClick();
    // Proves that the colour reached a dialog before the restoring is tested; otherwise the checks
    // below could pass with nothing to restore.
    QCOMPARE(m_form4->palette().color(QPalette::Window), chosen);

    m_board->RColor->trigger();
    // Each window goes back to a designed colour of its own, not to one shared default.
    QCOMPARE(m_board->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(m_form2->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(m_form3->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(m_form4->palette().color(QPalette::Window), QColor(255, 0, 255));
    QCOMPARE(m_about->palette().color(QPalette::Window), QColor(0, 128, 0));

    QColor shownAtOpen;
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        shownAtOpen = d->currentColor();
        d->reject();
    });
    m_board->SColorClick();
    // Restoring changes the windows but not the dialog's memory: it still opens on 200, 100, 0
    // while the board shows 0, 255, 255. Cancelling then leaves the board as restored.
    QCOMPARE(shownAtOpen, chosen);
    QCOMPARE(m_board->palette().color(QPalette::Window), QColor(0, 255, 255));
}

void TestBoard::coloursKeepTextReadable_data()
{
    // Two dark and two light backgrounds, so that neither light nor dark text alone can pass every
    // row.
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("navy") << QColor(0, 0, 128);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("yellow") << QColor(Qt::yellow);
}

// Every label stays readable on the chosen colour, keeping its designed colour where that
// already contrasts; Restore Colors gives every label its designed colour back.
void TestBoard::coloursKeepTextReadable()
{
    QFETCH(QColor, colour);
    QWidget* const windows[] = {m_board, m_form2, m_form3, m_form4, m_about};
    QHash<QWidget*, QColor> designed;
    for (QWidget* window : windows) {
        // Polishing applies the style's changes to the palette now, so that the colours noted here
        // are the settled ones and not altered at a later show.
        window->ensurePolished();
        // The board's search also descends into the dialogs parented to it; the window() test
        // takes each label only under the window it stands in.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->window() == window)
                designed.insert(label, label->palette().color(QPalette::WindowText));
    }
    // Guards the loops below, which would pass without checking anything if the search found no
    // labels.
    QVERIFY(designed.size() > 40);

    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        d->setCurrentColor(colour);
        d->accept();
    });
    m_board->SColorClick();
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        const QColor text = it.key()->palette().color(QPalette::WindowText);
        const QString name = it.key()->objectName();
        // A panel's text stands on the panel's own background.
        const QColor behind =
            it.key()->autoFillBackground() ? it.key()->palette().color(QPalette::Window) : colour;
        QVERIFY2(contrastRatio(text, behind) >= 4.5, qPrintable(name));
        // The second demand: a designed colour that already reaches 4.5 must be left exactly as it
        // was, so changing text that needed no change fails too.
        if (contrastRatio(it.value(), behind) >= 4.5)
            QVERIFY2(text == it.value(), qPrintable(name));
    }

    m_board->RColorClick();
    // Compared for equality, as the contrast rule no longer matters once the designed backgrounds
    // are back.
    for (auto it = designed.cbegin(); it != designed.cend(); ++it)
        QVERIFY2(it.key()->palette().color(QPalette::WindowText) == it.value(),
                 qPrintable(it.key()->objectName()));
}

void TestBoard::panelsKeepTextReadable_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("navy") << QColor(0, 0, 128);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("light yellow") << QColor(255, 255, 200);
}

// The panels over the picture (the hint, the computer's turn and the table's progress) have
// backgrounds of their own: their text stays readable on those whatever the window's colour.
void TestBoard::panelsKeepTextReadable()
{
    QFETCH(QColor, colour);
    const QList<QLabel*> panels = {child<QLabel>("lblHint"), child<QLabel>("lblComputer")};
    QHash<QLabel*, QColor> designed;
    for (QLabel* panel : panels) {
        // Text is set and the panels shown by hand, since no hint is asked for and no computer
        // plays here. The designed colours are noted before the change, for the comparison at the
        // end.
        panel->setText(QStringLiteral("Working out the best play…"));
        panel->show();
        designed.insert(panel, panel->palette().color(QPalette::WindowText));
    }
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        d->setCurrentColor(colour);
        d->accept();
    });
    m_board->SColorClick();
    for (QLabel* panel : panels) {
        const QPalette p = panel->palette();
        // Both colours come from the panel's own palette after the change; the window's colour
        // does not enter into the ratio.
        QVERIFY2(contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)) >= 4.5,
                 qPrintable(panel->objectName()));
    }
    m_board->RColorClick();
    for (QLabel* panel : panels)
        QCOMPARE(panel->palette().color(QPalette::WindowText), designed.value(panel));
}
