/*
 * Throws from a timer callback inside the running event loop, then checks the text of the message
 * box that appears and that a later timer still fires. A second timer finds the box and taps OK
 * while the test itself waits in the loop.
 */
#include "app/Application.h"
#include "support/Tap.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Taps OK on the exception display once it shows and returns its text.
QString closeExceptionDisplay() {
    QMessageBox *box = nullptr;
    const bool shown = QTest::qWaitFor(
        [&box] {
            box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box && box->objectName() == QStringLiteral("ExceptionDisplay") && box->windowHandle() &&
                   box->windowHandle()->isExposed();
        },
        3000);
    // The markers in angle brackets match no expected text; an empty string would pass for the
    // case that expects an empty message.
    if (!shown)
        return QStringLiteral("<no exception display>");
    // Read before the tap, since the box may be gone once OK closes it.
    const QString text = box->text();
    return tap(box->button(QMessageBox::Ok)) ? text : QStringLiteral("<OK not tapped>");
}
} // namespace

struct ThrownCase {
    const char *name;
    void (*raise)();
    const char *shown;
};

class AppExceptions : public ::testing::TestWithParam<ThrownCase> {};

TEST_P(AppExceptions, HandlerExceptionIsShownAndTheLoopGoesOn) {
    QString shown;
    QTimer::singleShot(0, [] { GetParam().raise(); });
    QTimer::singleShot(50, [&shown] { shown = closeExceptionDisplay(); });
    bool later = false;
    // This may fire while closeExceptionDisplay is still waiting, but the outer wait cannot return
    // until that callback has, so `shown` is set by then.
    QTimer::singleShot(100, [&later] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }, 5000));
    EXPECT_EQ(shown, QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AppExceptions,
    ::testing::Values(ThrownCase{"StdException", [] { throw std::runtime_error("disk full"); }, "disk full"},
                      ThrownCase{"NonException", [] { throw 42; }, ""}),
    [](const auto &info) { return std::string(info.param.name); });
