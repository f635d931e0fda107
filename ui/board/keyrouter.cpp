#include "keyrouter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace yomba {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// The shortcuts a key press stands for: itself, the same key off the keypad, and a symbol
// without the Shift that typed it (Ctrl++ is Ctrl+Shift+= on many keyboards).
QList<QKeySequence> pressedAs(const QKeyEvent* event)
{
    const Qt::Key key = Qt::Key(event->key());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::KeyboardModifiers offKeypad = modifiers & ~Qt::KeypadModifier;
    QList<QKeySequence> as = {QKeySequence(QKeyCombination(modifiers, key)),
                              QKeySequence(QKeyCombination(offKeypad, key))};
    if (!(key >= Qt::Key_A && key <= Qt::Key_Z) && (offKeypad & Qt::ShiftModifier))
        as << QKeySequence(QKeyCombination(offKeypad & ~Qt::ShiftModifier, key));
    return as;
}

} // namespace

KeyRouter::KeyRouter(const GameState& gs, QWidget* window, QPushButton* rollButton,
                     QPushButton* doubler, QAction* hintCommand, Turn turn)
    : m_gs(gs), m_window(window), m_rollButton(rollButton), m_doubler(doubler), m_hint(hintCommand),
      m_turn(std::move(turn))
{
    qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter()
{
    qApp->removeEventFilter(this);
}

bool KeyRouter::isCommandShortcut(QObject* receiver, const QKeyEvent* event) const
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != m_window)
        return false;
    const QList<QKeySequence> pressed = pressedAs(event);
    const QList<QAction*> actions = m_window->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
        const QList<QKeySequence> shortcuts = action->shortcuts();
        return std::any_of(shortcuts.begin(), shortcuts.end(), [&](const QKeySequence& shortcut) {
            return !shortcut.isEmpty() && pressed.contains(shortcut);
        });
    });
}

void KeyRouter::dropPendingInput()
{
    m_droppingInput = true;
    QCoreApplication::processEvents();
    m_droppingInput = false;
}

bool KeyRouter::isMenuMnemonic(const QKeyEvent* event) const
{
    const QMenuBar* bar = m_window->findChild<QMenuBar*>();
    if (!bar)
        return false;
    const QList<QKeySequence> pressed = pressedAs(event);
    const QList<QAction*> menus = bar->actions();
    return std::any_of(menus.begin(), menus.end(), [&](const QAction* menu) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
        return menu->isEnabled() && !mnemonic.isEmpty() && pressed.contains(mnemonic);
    });
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    // What waited while a score or a roll ran goes, when it would act on the board; the menus
    // and their shortcuts answer (the board's own H is the hint for what was on it).
    auto* widget = qobject_cast<QWidget*>(watched);
    if (m_droppingInput && widget && widget->window() == m_window) {
        const bool inMenuBar = qobject_cast<QMenuBar*>(widget) != nullptr;
        if (isUserInput(event->type()) && !inMenuBar)
            return true;
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool command = isCommandShortcut(watched, key) &&
                                 !m_hint->shortcuts().contains(QKeySequence(key->key()));
            if (command || isMenuMnemonic(key)) {
                event->ignore();
                return true;
            }
            event->accept(); // no shortcut: its key press is dropped with the rest
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The board's commands come before a text field's own keys (Ctrl+Z, letters): the
        // field that holds the focus for the keys would take them otherwise.
        if (isCommandShortcut(watched, static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease)
        m_lastKey = nullptr;
    return QObject::eventFilter(watched, event);
}

bool KeyRouter::FormKeyPress(QObject* receiver, QKeyEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != m_window)
        return false;
    // A key that its first receiver ignored comes back here for each parent: handle it once.
    auto* first = qobject_cast<QWidget*>(m_lastKeyReceiver.data());
    if (event == m_lastKey && first && widget->isAncestorOf(first))
        return false;
    m_lastKey = event;
    m_lastKeyReceiver = receiver;

    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Roll Dice is the window's default button; a focused button takes Enter itself.
        if (qobject_cast<QAbstractButton*>(widget) || m_rollButton->isHidden() ||
            !m_rollButton->isEnabled())
            return false;
        m_rollButton->click();
        return true;
    }
    const QString text = event->text();
    if (m_keyPreview && text.size() == 1 && text[0] >= QLatin1Char('1') &&
        text[0] <= QLatin1Char('5') && m_turn.personMayPlay()) {
        m_turn.markDie(text[0].toLatin1());
    }
    if (key == Qt::Key_H && !(event->modifiers() & ~Qt::KeypadModifier) && m_hint->isEnabled()) {
        m_turn.hint();
        return true;
    }
    // The rest of a turn from the keyboard: Up and Down choose a row, Space scores it, D arms
    // or disarms the doubler.
    if (!m_keyPreview || m_gs.noGameRunning || event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (!m_turn.personMayPlay())
        return false;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        m_turn.moveHighlight(key == Qt::Key_Down ? 1 : -1);
        return true;
    }
    if (key == Qt::Key_Space && m_turn.highlightedRow() != 0) {
        m_turn.score(m_gs.currentPlayer, m_turn.highlightedRow());
        return true;
    }
    if (key == Qt::Key_D && m_doubler->isVisible()) {
        m_doubler->click();
        return true;
    }
    return false;
}

} // namespace yomba
