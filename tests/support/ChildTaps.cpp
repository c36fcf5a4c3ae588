/*
 * Lets a child process without running tests report failures through its exit code, and holds back
 * taps until the window has settled. A failed check reaches the listener, which prints it and ends
 * the event loop; the layout poll reports its own timeout the same way.
 */
#include "support/ChildTaps.h"

#include "app/Unit1.h"
#include "widgets/PageControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class FailureEndsTheChild : public ::testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const ::testing::TestPartResult &result) override {
        if (!result.failed())
            return;
        std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?",
                     result.line_number(), result.message());
        // Flushed at once, so that the message is out before the process ends.
        std::fflush(stderr);
        QCoreApplication::exit(ChildFailed);
    }
};

bool laidOut(const TForm1 &form) {
    const QWindow *window = form.windowHandle();
    // The start-up layout sets the tab width from the page control's width once the size has settled.
    return window && window->isExposed() && !form.isMinimized() && !form.Timer1->isActive() &&
           form.PageControl1->TabWidth() == form.PageControl1->width() - 5;
}

} // namespace

// The listener list takes ownership of the listener, so nothing here deletes it.
void FailuresEndTheChild() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailureEndsTheChild);
}

void WhenLaidOut(TForm1 &form, std::function<void()> then) {
    auto *poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form,
                     [&form, poll, then = std::move(then), deadline = QDeadlineTimer(10000)] {
                         if (!laidOut(form)) {
                             if (deadline.hasExpired()) {
                                 poll->stop();
                                 ADD_FAILURE() << "the main window was not shown and laid out within 10 s";
                             }
                             return;
                         }
                         // Stopped before `then`, whose taps may process events: a further tick
                         // would start it a second time.
                         poll->stop();
                         then();
                     });
    poll->start(10);
}
