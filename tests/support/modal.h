#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace yomba::testing {

// Runs act on the modal widget of class T as soon as it is the visible active modal widget.
// It polls, because a chained dialog may come first; it gives up after about 30 seconds
// (slow sanitizer builds) or when the context object is gone. *done, if given, is set once
// act has run.
template <class T>
void whenModal(QObject* context, std::function<void(T*)> act, bool* done = nullptr)
{
    using Poll = std::function<void(int)>;
    auto poll = std::make_shared<Poll>();
    std::weak_ptr<Poll> self = poll;
    QPointer<QObject> guard(context);
    *poll = [guard, act, done, self](int tries) {
        if (!guard)
            return;
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && w->isVisible()) {
            act(w);
            if (done)
                *done = true;
        } else if (auto again = self.lock(); again && tries < 3000) {
            QTimer::singleShot(10, guard, [again, tries] { (*again)(tries + 1); });
        }
    };
    QTimer::singleShot(0, context, [poll] { (*poll)(0); });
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
