#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace yomba::testing {

// Answers the modal windows that open while a test runs, polling the active modal widget.
// Expected steps act in order, each once the active modal widget is of its class and visible.
// A modal widget that no step expects goes to the fallback, if one is set, on every poll while
// it stays open (and the fallback hears of every poll that finds none, with nullptr);
// otherwise a message box is recorded and closed, so a wrong box fails the test instead of
// hanging it. Each action runs from a timer of its own, so polling goes on in the
// nested event loops that an action opens.
class ModalDriver : public QObject {
public:
    using Fallback = std::function<void(QWidget*)>;

    explicit ModalDriver(QObject* parent = nullptr) : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(5);
    }

    template <class W> void expect(std::function<void(W*)> act)
    {
        m_steps.push_back({[](QWidget* w) { return qobject_cast<W*>(w) != nullptr; },
                           [act](QWidget* w) { act(qobject_cast<W*>(w)); }});
    }
    // Presses OK on the next message box and keeps its caption, text and icon.
    void expectMessage() { expectBox(QMessageBox::Ok); }
    // Answers the next question box with `button` and keeps its caption, text and icon.
    void expectQuestion(QMessageBox::StandardButton button) { expectBox(button); }

    void setFallback(Fallback fallback) { m_fallback = std::move(fallback); }

    bool allDone() const { return m_steps.empty(); }
    QStringList texts() const { return m_texts; }
    QStringList captions() const { return m_captions; }
    QList<QMessageBox::Icon> icons() const { return m_icons; }
    QStringList unexpected() const { return m_unexpected; }

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    void expectBox(QMessageBox::StandardButton button)
    {
        expect<QMessageBox>([this, button](QMessageBox* box) {
            m_captions << box->windowTitle();
            m_texts << box->text();
            m_icons << box->icon();
            box->button(button)->click();
        });
    }

    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            if (m_fallback)
                m_fallback(nullptr);
            return;
        }
        if (m_busy.contains(w))
            return;
        std::function<void(QWidget*)> act;
        bool stillActive = false; // act only while it is still the active modal widget
        if (!m_steps.empty() && m_steps.front().matches(w)) {
            act = m_steps.front().act;
            m_steps.erase(m_steps.begin());
        } else if (m_fallback) {
            act = m_fallback;
            stillActive = true;
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            m_unexpected << box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        } else {
            return;
        }
        m_busy.append(w);
        QTimer::singleShot(0, this, [this, act, stillActive, w = QPointer<QWidget>(w)] {
            if (w && (!stillActive || QApplication::activeModalWidget() == w))
                act(w);
            // A failed check inside an action must not leave its window waiting for ever.
            if (w && QTest::currentTestFailed() && w->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(w.data()))
                    dialog->reject();
            }
            m_busy.removeAll(w.data());
        });
    }

    QTimer m_timer;
    std::vector<Step> m_steps;
    Fallback m_fallback;
    QList<QWidget*> m_busy;
    QStringList m_texts, m_captions, m_unexpected;
    QList<QMessageBox::Icon> m_icons;
};

// Runs act on the modal widget of class T as soon as it is the visible active modal widget,
// once. The driver lives with the context object and ends when it has acted. *done, if given,
// is set once act has run.
template <class T>
void whenModal(QObject* context, std::function<void(T*)> act, bool* done = nullptr)
{
    auto* driver = new ModalDriver(context);
    driver->setFallback([](QWidget*) {}); // other windows are another driver's business
    // One that never came gives up, as it would otherwise act in a later test.
    QTimer::singleShot(30000, driver, &QObject::deleteLater);
    driver->expect<T>([driver, act, done](T* w) {
        act(w);
        if (done)
            *done = true;
        driver->deleteLater();
    });
}

// Answers the next message box with the given button and hands its text to *text.
inline void answerMessageBox(QObject* context, QMessageBox::StandardButton button,
                             QString* text = nullptr, bool* done = nullptr)
{
    whenModal<QMessageBox>(
        context,
        [button, text](QMessageBox* box) {
            if (text)
                *text = box->text();
            box->button(button)->click();
        },
        done);
}

} // namespace yomba::testing
