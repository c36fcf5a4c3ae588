// The PC clock's trust: the verdict from each answer of the kernel (through a stand-in for adjtimex) and
// of the Windows Time service, the lines that tell it, the state a "Set Unit" records, and the watch that
// sees the wall clock move against the monotonic one.
#include "clock/ClockJumpWatch.h"
#include "clock/PcClockState.h"
#include "model/OperationOutcome.h"
#include "model/TimeSource.h"
#include "support/QStringPrinter.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <sys/timex.h>

#include <cerrno>
#include <cstring>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// One answer of the kernel and the verdict expected from it. The answer's fields stand in the
// order call result, error code of the call, status flags, maximum error in microseconds; the
// expected error is in milliseconds and stays empty unless the verdict is Synchronized.
struct KernelCase {
    const char *name;
    KernelClockAnswer answer;
    PcClockSync sync;
    std::optional<qint64> errorMs;
};

// The kernel's clock states and flags, as <sys/timex.h> numbers them.
constexpr int TimeOk = 0;
constexpr int TimeError = 5;
// This flag does not settle the verdict: a row below carries it with an error of 350'000
// microseconds and still expects Synchronized.
constexpr int Unsync = 0x0040;
constexpr int Pll = 0x0001;

// The maximum error decides, with the bound at 16 seconds: 15'999'999 microseconds rounds up to
// 16'000 ms and is still Synchronized, while 16'000'000 is NotSynchronized even when the result is
// TimeOk and no Unsync flag is set. Rounding goes up, so 12'001 microseconds gives 13 ms. A result
// of -1 is Unknown, whatever the other fields hold.
const KernelCase KernelCases[] = {
    {"NeverSynchronizedSinceBoot", {TimeError, 0, Unsync, 16'000'000}, PcClockSync::NotSynchronized, {}},
    {"KeptByATimeService", {TimeOk, 0, Pll, 12'000}, PcClockSync::Synchronized, 12},
    {"ErrorRoundedUpToWholeMilliseconds", {TimeOk, 0, Pll, 12'001}, PcClockSync::Synchronized, 13},
    {"FlagKeptSetByAServiceThatLeavesTheHardwareClock", {TimeError, 0, Pll | Unsync, 350'000},
     PcClockSync::Synchronized, 350},
    {"ServiceGoneAndErrorGrownToTheBound", {TimeOk, 0, Pll, 16'000'000}, PcClockSync::NotSynchronized, {}},
    {"ErrorJustUnderTheBound", {TimeOk, 0, Pll, 15'999'999}, PcClockSync::Synchronized, 16'000},
    {"ClockSetByHand", {TimeError, 0, Unsync, 16'000'000}, PcClockSync::NotSynchronized, {}},
    {"CallRefused", {-1, EPERM, 0, 0}, PcClockSync::Unknown, {}},
};

// Both branches of the platform switch below define the same test on this class, so one table and
// one instantiation serve them.
class KernelVerdict : public ::testing::TestWithParam<KernelCase> {};

#ifdef Q_OS_LINUX
// The kernel's answer given through a stand-in for adjtimex: what the call is asked and what it fills in.
TEST_P(KernelVerdict, FollowsTheMaximumErrorAsTheTimeServiceJudgesIt) {
    const KernelCase &c = GetParam();
    int calls = 0;
    const PcClockState state = KernelClockState([&](timex *reading) {
        ++calls;
        EXPECT_EQ(reading->modes, 0u) << "a reading sets nothing and needs no privilege";
        reading->status = c.answer.status;
        reading->maxerror = c.answer.maxErrorUs;
        // Half the maximum error, so that a verdict built on the wrong field shows: 12'000
        // microseconds would come out as 6 ms instead of 12.
        reading->esterror = c.answer.maxErrorUs / 2;
        // Set last, because the caller reads errno after a result of -1 and an earlier statement
        // in this function could have overwritten it.
        errno = c.answer.systemError;
        return c.answer.result;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(state.sync, c.sync);
    EXPECT_EQ(state.errorMs, c.errorMs);
    // The text can name EPERM outright because the only refused call in the table fails with it; a
    // row with another error code would need the text built from that row.
    if (c.sync == PcClockSync::Unknown)
        EXPECT_EQ(state.source, QStringLiteral("the kernel's clock cannot be read (%1)")
                                    .arg(QString::fromLocal8Bit(std::strerror(EPERM))));
    else
        EXPECT_EQ(state.source, QStringLiteral("the kernel"));
}
#else
// Without adjtimex the same rows go straight to the verdict function. The source text is left
// unchecked here, as EPERM's message is compared only on Linux.
TEST_P(KernelVerdict, FollowsTheMaximumErrorAsTheTimeServiceJudgesIt) {
    const KernelCase &c = GetParam();
    const PcClockState state = KernelClockVerdict(c.answer);
    EXPECT_EQ(state.sync, c.sync);
    EXPECT_EQ(state.errorMs, c.errorMs);
}
#endif

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Answers, KernelVerdict, ::testing::ValuesIn(KernelCases),
                         [](const ::testing::TestParamInfo<KernelCase> &info) { return info.param.name; });

// A fixed present, passed to the verdict, so that the error computed from the age of the last
// synchronization is the same on every run.
const QDateTime Now(QDate(2026, 5, 17), QTime(8, 0, 0), Qt::UTC);

// A healthy answer from which the rows below depart. Delay and dispersion count in units of 100
// ns, so 400'000 is 40 ms.
TimeServiceAnswer synchronizedService() {
    TimeServiceAnswer a;
    a.leapIndicator = 0;
    a.stratum = 3;
    // The part from the comma on is not to appear in the verdict's text, which the rows expect as
    // "time.windows.com" alone.
    a.source = QStringLiteral("time.windows.com,0x9");
    a.lastSync = Now.addSecs(-100);
    a.rootDelay100ns = 400'000;      // 40 ms: 20 ms of it counts
    a.rootDispersion100ns = 100'000; // 10 ms
    return a;
}

struct ServiceCase {
    const char *name;
    // Edits a fresh copy of the healthy answer, so a row states only what differs from it.
    std::function<void(TimeServiceAnswer &)> change;
    PcClockSync sync;
    std::optional<qint64> errorMs;
    const char *source;
};

// The expected errors follow one sum: half the root delay, the dispersion and 15 ppm of the age.
// After 7 days, 604'800 s give 9072 ms, and with the 30 ms the result is 9102. After 13 days the
// sum would be 16'878 ms, and the verdict is NotSynchronized with no error given. An answer that
// could not be had is Unknown, not NotSynchronized.
const ServiceCase ServiceCases[] = {
    // 20 + 10 ms at the synchronization, and 15 ppm of the 100 s since: 1.5 ms more.
    {"SynchronizedWithItsSource", [](TimeServiceAnswer &) {}, PcClockSync::Synchronized, 32,
     "the Windows Time service (time.windows.com)"},
    {"ErrorGrowsWithTheTimeSinceTheLastSynchronization",
     [](TimeServiceAnswer &a) { a.lastSync = Now.addDays(-7); }, PcClockSync::Synchronized, 9102,
     "the Windows Time service (time.windows.com)"},
    {"TooLongAgoToTrust", [](TimeServiceAnswer &a) { a.lastSync = Now.addDays(-13); },
     PcClockSync::NotSynchronized, {}, "the Windows Time service (time.windows.com)"},
    {"LeapIndicatorNotSynchronized", [](TimeServiceAnswer &a) { a.leapIndicator = 3; },
     PcClockSync::NotSynchronized, {}, "the Windows Time service (time.windows.com)"},
    {"FreeRunningOnTheLocalClock",
     [](TimeServiceAnswer &a) {
         a.stratum = 0;
         a.source = QStringLiteral("Local CMOS Clock");
     },
     PcClockSync::NotSynchronized, {}, "the Windows Time service (Local CMOS Clock)"},
    {"NeverSynchronized", [](TimeServiceAnswer &a) { a.lastSync = QDateTime(); }, PcClockSync::NotSynchronized,
     {}, "the Windows Time service (time.windows.com)"},
    {"ServiceNotRunning", [](TimeServiceAnswer &a) { a.result = TimeServiceNotRunning; }, PcClockSync::Unknown,
     {}, "the Windows Time service is not running"},
    {"ServiceFailed", [](TimeServiceAnswer &a) { a.result = 5; }, PcClockSync::Unknown, {},
     "the Windows Time service did not answer (error 5)"},
    {"NoServiceToAsk", [](TimeServiceAnswer &a) { a.notAsked = QStringLiteral("w32time.dll is not there"); },
     PcClockSync::Unknown, {}, "the Windows Time service cannot be asked (w32time.dll is not there)"},
};

class ServiceVerdict : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceVerdict, FromTheTimeServicesStatus) {
    const ServiceCase &c = GetParam();
    // Built anew for each row, so no row sees another's change.
    TimeServiceAnswer answer = synchronizedService();
    c.change(answer);
    const PcClockState state = TimeServiceVerdict(answer, Now);
    EXPECT_EQ(state.sync, c.sync);
    EXPECT_EQ(state.errorMs, c.errorMs);
    EXPECT_EQ(state.source, QString::fromUtf8(c.source));
}

INSTANTIATE_TEST_SUITE_P(Answers, ServiceVerdict, ::testing::ValuesIn(ServiceCases),
                         [](const ::testing::TestParamInfo<ServiceCase> &info) { return info.param.name; });

#ifdef Q_OS_WIN
// Wine's ntdll exports this function and that of Windows does not. GetModuleHandleW takes no
// reference on the module, so there is nothing to release.
bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Wine has no Windows Time service: its answer is that nobody can say, never "synchronized".
TEST(TimeService, IsAskedWithoutCrashingAndWineGetsUnknown) {
    const TimeServiceAnswer answer = AskTimeService();
    const PcClockState state = CurrentPcClockState();
    if (underWine()) {
        // Either a reason for not asking or a nonzero result must be present; both missing would
        // mean that a service had answered.
        EXPECT_FALSE(answer.notAsked.isEmpty() && answer.result == 0) << "Wine answered as a running service";
        EXPECT_EQ(state.sync, PcClockSync::Unknown);
        EXPECT_TRUE(state.source.startsWith(QStringLiteral("the Windows Time service"))) << state.source.toStdString();
    } else {
        // On real Windows the verdict depends on the machine, so only the presence of a source
        // text can be required.
        EXPECT_FALSE(state.source.isEmpty());
    }
}
#endif

TEST(PcClockLines, SayTheStateInOneLine) {
    const PcClockState synchronized{PcClockSync::Synchronized, 12, QStringLiteral("the kernel")};
    const PcClockState noError{PcClockSync::Synchronized, std::nullopt, QStringLiteral("the kernel")};
    // The underscore is needed because "not" is an operator word in C++.
    const PcClockState not_{PcClockSync::NotSynchronized, std::nullopt, QStringLiteral("the kernel")};
    const PcClockState unknown{PcClockSync::Unknown, std::nullopt,
                               QStringLiteral("the Windows Time service is not running")};
    EXPECT_EQ(PcClockStatusLine(synchronized), QStringLiteral("PC clock synchronized (estimated error 12 ms)"));
    EXPECT_EQ(PcClockStatusLine(noError), QStringLiteral("PC clock synchronized"));
    EXPECT_EQ(PcClockStatusLine(not_), QStringLiteral("PC clock not synchronized"));
    EXPECT_EQ(PcClockStatusLine(unknown),
              QStringLiteral("PC clock state unknown: the Windows Time service is not running"));
    // A synchronized clock gives an empty notice, while the status line above always has text.
    EXPECT_EQ(PcClockNotice(synchronized), QString());
    EXPECT_EQ(PcClockNotice(not_), QStringLiteral("PC clock not synchronized: stations take their time from it"));
    EXPECT_EQ(PcClockNotice(unknown),
              QStringLiteral("PC clock not known to be synchronized: stations take their time from it"));
    const QDateTime at(QDate(2026, 5, 17), QTime(10, 14, 2));
    // The move is rounded to the nearest second and carries its sign: -3'599'600 ms becomes -3600
    // s and 1'400 ms becomes +1 s.
    EXPECT_EQ(PcClockMoveText(63'000, at), QStringLiteral("PC clock moved +63 s at 10:14:02"));
    EXPECT_EQ(PcClockMoveText(-3'599'600, at), QStringLiteral("PC clock moved -3600 s at 10:14:02"));
    EXPECT_EQ(PcClockMoveText(1'400, at), QStringLiteral("PC clock moved +1 s at 10:14:02"));
}

// Unknown must leave the record's flag empty rather than false, so that "nobody could say" stays
// distinct from "not synchronized".
TEST(PcClockLines, ASetUnitRecordsWhatIsKnown) {
    struct Case {
        PcClockState state;
        std::optional<bool> synchronized;
        std::optional<qint64> errorMs;
    };
    const Case cases[] = {
        {{PcClockSync::Synchronized, 12, {}}, true, 12},
        {{PcClockSync::Synchronized, std::nullopt, {}}, true, std::nullopt},
        {{PcClockSync::NotSynchronized, std::nullopt, {}}, false, std::nullopt},
        {{PcClockSync::Unknown, std::nullopt, {}}, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        OperationParameters parameters;
        parameters.clockErrorMs = 999; // an earlier reading is replaced
        RecordPcClock(parameters, c.state);
        EXPECT_EQ(parameters.clockSynchronized, c.synchronized);
        EXPECT_EQ(parameters.clockErrorMs, c.errorMs);
    }
}

#ifdef Q_OS_LINUX
// The real call: no privilege needed, an answer either way.
TEST(PcClockLines, TheKernelAnswersWithoutPrivilege) {
    const PcClockState state = CurrentPcClockState();
    // Whether the machine is synchronized is its own affair; the test only requires that the call
    // was answered.
    EXPECT_NE(state.sync, PcClockSync::Unknown) << state.source.toStdString();
}
#endif

// A wall clock and a monotonic clock that the test moves.
class JumpWatch : public ::testing::Test {
protected:
    void SetUp() override {
        // The functions read the members at the time of the call, so a test moves a clock simply
        // by changing the member.
        TimeSource::Set([this] { return wall; });
        TimeSource::SetMonotonic([this] { return monotonicMs; });
    }
    // The installed functions hold a pointer to this fixture, which is destroyed after the test;
    // left in place, they would be called on a dead object.
    void TearDown() override { TimeSource::UseSystemClock(); }

    // Both clocks run on by `ms`.
    void pass(qint64 ms) {
        wall = wall.addMSecs(ms);
        monotonicMs += ms;
    }

    QDateTime wall{QDate(2026, 5, 17), QTime(10, 13, 0), QTimeZone(7200)};
    qint64 monotonicMs = 5'000'000;
    ClockJumpWatch watch;
    // Declared after the watch because its initializer connects to it; members are built in this
    // order and destroyed in reverse.
    QSignalSpy moves{&watch, &ClockJumpWatch::moved};
};

TEST_F(JumpWatch, TellsAStepOfTheWallClockWithItsSizeAndTime) {
    watch.start();
    pass(2000);
    watch.look();
    EXPECT_EQ(moves.count(), 0);
    pass(1000);
    // 10:13:00 plus 2, 1 and 63 seconds gives the 10:14:06 expected below. The monotonic clock ran
    // only 1 s since the last look, so 63'000 ms are left as the move.
    wall = wall.addSecs(63); // a time service steps the clock
    watch.look();
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toLongLong(), 63'000);
    EXPECT_EQ(moves.at(0).at(1).toDateTime().time(), QTime(10, 14, 6));
    pass(2000);
    watch.look();
    EXPECT_EQ(moves.count(), 1) << "told once";
}

TEST_F(JumpWatch, MovesUpToASecondAndSlewsAreNotTold) {
    watch.start();
    struct Step {
        qint64 passMs;
        qint64 wallExtraMs;
    };
    // The limit itself is not told, only what exceeds it. The extras add up to 1030 ms, so a watch
    // that compared with its first reading instead of the previous look would report at the last
    // step.
    const Step steps[] = {{2000, 1000}, {2000, -1000}, {2000, 1}, {60'000, 30}, {2000, 999}};
    for (const Step &s : steps) {
        pass(s.passMs);
        wall = wall.addMSecs(s.wallExtraMs);
        watch.look();
    }
    EXPECT_EQ(moves.count(), 0);
    pass(2000);
    wall = wall.addMSecs(-1001);
    watch.look();
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toLongLong(), -1001);
}

TEST_F(JumpWatch, ADaylightSavingChangeMovesTheTimeOfDay) {
    watch.start();
    pass(2000);
    // The watch must compare the time shown, not the instant: 10:13:02 at two hours from UTC
    // becomes 09:13:02 at one hour, a move of -3'600'000 ms.
    wall = wall.toOffsetFromUtc(3600); // the same instant, an hour back on the clock
    watch.look();
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toLongLong(), -3'600'000);
    EXPECT_EQ(moves.at(0).at(1).toDateTime().time(), QTime(9, 13, 2));
}

TEST_F(JumpWatch, ANewTimeSourceIsNoMove) {
    watch.start();
    pass(2000);
    TimeSource::SetMonotonic([] { return qint64{42}; }); // another clock: no reading to compare with
    watch.look();
    EXPECT_EQ(moves.count(), 0);
    TimeSource::SetMonotonic([this] { return monotonicMs; });
    // The first look on the restored clock only takes a new reading to compare with. The single
    // signal counted at the end shows that neither change of source was told as a move.
    watch.look();
    pass(2000);
    wall = wall.addSecs(-5);
    watch.look();
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toLongLong(), -5000);
}

TEST_F(JumpWatch, LooksByItselfOnceStarted) {
    watch.start();
    pass(2000);
    // The clocks change before the event loop runs, so the timer cannot look halfway. The wall
    // clock is then 12 s on and the monotonic one 2 s, which leaves 10'000 ms.
    wall = wall.addSecs(10);
    // The watch's own timer looks within its interval; the test only waits for the signal.
    EXPECT_TRUE(moves.wait(ClockJumpWatch::IntervalMs * 5));
    EXPECT_EQ(moves.at(0).at(0).toLongLong(), 12'000 - 2000);
}

} // namespace
