#include "app/Application.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Closes the exception display once it shows and returns its text.
QString closeExceptionDisplay() {
    QString text;
    const bool shown = QTest::qWaitFor(
        [&text] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QStringLiteral("ExceptionDisplay"))
                return false;
            text = box->text();
            box->accept();
            return true;
        },
        3000);
    return shown ? text : QStringLiteral("<no exception display>");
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
    QTimer::singleShot(100, [&later] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }, 5000));
    EXPECT_EQ(shown, QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AppExceptions,
    ::testing::Values(ThrownCase{"StdException", [] { throw std::runtime_error("disk full"); }, "disk full"},
                      ThrownCase{"NonException", [] { throw 42; }, ""}),
    [](const auto &info) { return std::string(info.param.name); });
