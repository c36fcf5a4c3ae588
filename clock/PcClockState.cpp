/*
 * Judges how far the PC clock can be relied on and words the result for the operator and for an
 * operation's record. On each supported system a query fills a plain answer structure, and a
 * separate verdict function turns it into a PcClockState. The verdicts touch no system interface,
 * so they can be run on made-up answers. The text and recording functions work from that state
 * alone, and an answer that could not be obtained stays Unknown all the way through.
 */
#include "clock/PcClockState.h"

#include "model/OperationOutcome.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <sys/timex.h>

#include <cerrno>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

constexpr int AdjtimexFailed = -1;
// The growth of a clock's error after its last synchronization (NTP's PHI, 15 ppm): in 100 ns units per
// second.
constexpr qint64 ErrorGrowth100nsPerSecond = 150;

// Rounds up so that the reported error is never smaller than the real bound: 1500 us at 1000 units
// per ms gives 2 ms. Meant for values of zero or more.
qint64 roundUpToMs(qint64 value, qint64 unitsPerMs) {
    return (value + unitsPerMs - 1) / unitsPerMs;
}

// "time.windows.com,0x9": the name without its flags.
QString sourceName(const QString &source) {
    return source.section(QLatin1Char(','), 0, 0).trimmed();
}

} // namespace

PcClockState KernelClockVerdict(const KernelClockAnswer &answer) {
    if (answer.result == AdjtimexFailed)
        return {PcClockSync::Unknown, std::nullopt,
                QCoreApplication::translate("Clock", "the kernel's clock cannot be read (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(answer.systemError)))};
    // The bound itself already counts as unsynchronized, and a negative error is not accepted as a
    // small one.
    if (answer.maxErrorUs < 0 || answer.maxErrorUs >= UnsynchronizedErrorUs)
        return {PcClockSync::NotSynchronized, std::nullopt, QStringLiteral("the kernel")};
    return {PcClockSync::Synchronized, roundUpToMs(answer.maxErrorUs, 1000), QStringLiteral("the kernel")};
}

// The order of the tests matters. When the service was not asked, or its status was unreadable,
// the result can still be 0, so notAsked has to be looked at before the result. The status fields
// mean something only after both have passed.
PcClockState TimeServiceVerdict(const TimeServiceAnswer &answer, const QDateTime &nowUtc) {
    const QString service = QCoreApplication::translate("Clock", "the Windows Time service");
    if (!answer.notAsked.isEmpty())
        return {PcClockSync::Unknown, std::nullopt,
                QCoreApplication::translate("Clock", "%1 cannot be asked (%2)").arg(service, answer.notAsked)};
    if (answer.result == TimeServiceNotRunning)
        return {PcClockSync::Unknown, std::nullopt,
                QCoreApplication::translate("Clock", "%1 is not running").arg(service)};
    if (answer.result != 0)
        return {PcClockSync::Unknown, std::nullopt,
                QCoreApplication::translate("Clock", "%1 did not answer (error %2)")
                    .arg(service)
                    .arg(answer.result)};
    const QString source = sourceName(answer.source);
    const QString from = source.isEmpty() ? service : QStringLiteral("%1 (%2)").arg(service, source);
    constexpr unsigned LeapNotSynchronized = 3;
    // A default-constructed answer also ends here, so fields that were never filled in cannot pass
    // for a synchronized clock.
    if (answer.leapIndicator == LeapNotSynchronized || answer.stratum == 0 || !answer.lastSync.isValid())
        return {PcClockSync::NotSynchronized, std::nullopt, from};
    // A last synchronization that lies ahead of nowUtc counts as age 0; a negative age would
    // shrink the error.
    const qint64 ageSeconds = std::max<qint64>(0, answer.lastSync.secsTo(nowUtc));
    // All terms are in 100 ns units. A root delay of 300000, a dispersion of 100000 and an age of
    // 1000 s give 150000 + 100000 + 150000 = 400000, reported as 40 ms. The dispersion is capped
    // at the bound before the cast, so a huge unsigned value cannot turn negative, yet still
    // reaches the limit below.
    const qint64 error100ns = std::max<qint64>(0, answer.rootDelay100ns) / 2 +
                              static_cast<qint64>(std::min<quint64>(answer.rootDispersion100ns, UnsynchronizedErrorUs * 10)) +
                              ageSeconds * ErrorGrowth100nsPerSecond;
    if (error100ns >= UnsynchronizedErrorUs * 10)
        return {PcClockSync::NotSynchronized, std::nullopt, from};
    return {PcClockSync::Synchronized, roundUpToMs(error100ns, 10000), from};
}

#ifdef Q_OS_LINUX
PcClockState KernelClockState(const Adjtimex &adjtimex) {
    timex reading{}; // modes 0: nothing is set
    errno = 0;
    KernelClockAnswer answer;
    answer.result = adjtimex(&reading);
    // Taken right after the call, before another library call can change errno.
    answer.systemError = errno;
    answer.status = reading.status;
    answer.maxErrorUs = reading.maxerror;
    return KernelClockVerdict(answer);
}
#endif

#ifdef Q_OS_WIN
namespace {

// The beginning of W32TIME_STATUS_INFO, as the W32Time remote protocol lays it out: the fields read here.
// The service tells the size it filled in; a shorter one is not read.
struct W32TimeStatusInfo {
    // Field order and types must match the service's own layout, because its memory is read
    // directly through this structure.
    quint32 ulSize;
    quint32 eLeapIndicator;
    quint32 nStratum;
    qint32 nPollInterval;
    quint32 refidSource;
    quint64 qwLastSyncTicks; // FILETIME of the last successful synchronization; 0: none
    qint64 toRootDelay;      // 100 ns units
    quint64 tpRootDispersion;
    qint32 nClockPrecision;
    const wchar_t *wszSource;
};

using QueryStatus = DWORD(WINAPI *)(LPCWSTR server, W32TimeStatusInfo **status);
using BufferFree = void(WINAPI *)(void *buffer);

// 100 ns intervals from 1601-01-01 to 1970-01-01.
constexpr quint64 FileTimeOfEpoch = 116444736000000000ULL;

// Holds the library loaded for the lifetime of the object. Function pointers obtained from it are
// valid only that long, and copying is ruled out because two owners would free the same handle.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t *name) : handle_(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    ~SystemLibrary() {
        if (handle_)
            FreeLibrary(handle_);
    }
    SystemLibrary(const SystemLibrary &) = delete;
    SystemLibrary &operator=(const SystemLibrary &) = delete;

    HMODULE handle() const { return handle_; }

private:
    HMODULE handle_;
};

} // namespace

// Fills the answer in one of three ways: notAsked when the service cannot be reached or
// understood, a nonzero result when the call fails, or the status fields when it succeeds.
TimeServiceAnswer AskTimeService() {
    TimeServiceAnswer answer;
    const SystemLibrary library(L"w32time.dll");
    if (!library.handle()) {
        answer.notAsked = QCoreApplication::translate("Clock", "w32time.dll is not there");
        return answer;
    }
    const auto query = reinterpret_cast<QueryStatus>(
        reinterpret_cast<void *>(GetProcAddress(library.handle(), "W32TimeQueryStatus")));
    const auto release = reinterpret_cast<BufferFree>(
        reinterpret_cast<void *>(GetProcAddress(library.handle(), "W32TimeBufferFree")));
    // Both functions are required up front: without the release function, the buffer from a
    // successful query could not be given back.
    if (!query || !release) {
        answer.notAsked = QCoreApplication::translate("Clock", "w32time.dll has no W32TimeQueryStatus");
        return answer;
    }
    W32TimeStatusInfo *status = nullptr;
    // A null server name means this computer.
    answer.result = query(nullptr, &status);
    if (answer.result != 0)
        return answer;
    // The size is checked before any later field is touched, since a shorter structure would be
    // read past its end.
    if (!status || status->ulSize < sizeof(W32TimeStatusInfo)) {
        answer.notAsked = QCoreApplication::translate("Clock", "its status came in an unknown form");
        if (status)
            release(status);
        return answer;
    }
    answer.leapIndicator = status->eLeapIndicator;
    answer.stratum = status->nStratum;
    // The name lives in the service's buffer, so it is copied into the QString before that buffer
    // is released.
    if (status->wszSource)
        answer.source = QString::fromWCharArray(status->wszSource);
    // Dividing by 10000 turns 100 ns ticks into milliseconds. A tick count of 0, or one not after
    // 1970, leaves lastSync invalid, which the verdict takes as never synchronized; the test also
    // keeps the unsigned subtraction from wrapping.
    if (status->qwLastSyncTicks > FileTimeOfEpoch)
        answer.lastSync = QDateTime::fromMSecsSinceEpoch(
            static_cast<qint64>((status->qwLastSyncTicks - FileTimeOfEpoch) / 10000), Qt::UTC);
    answer.rootDelay100ns = status->toRootDelay;
    answer.rootDispersion100ns = status->tpRootDispersion;
    release(status);
    return answer;
}
#endif

PcClockState CurrentPcClockState() {
#if defined(Q_OS_LINUX)
    return KernelClockState(&::adjtimex);
#elif defined(Q_OS_WIN)
    return TimeServiceVerdict(AskTimeService(), QDateTime::currentDateTimeUtc());
#else
    return {PcClockSync::Unknown, std::nullopt,
            QCoreApplication::translate("Clock", "this system's time service is not asked")};
#endif
}

QString PcClockStatusLine(const PcClockState &state) {
    switch (state.sync) {
    case PcClockSync::Synchronized:
        return state.errorMs
                   ? QCoreApplication::translate("Clock", "PC clock synchronized (estimated error %1 ms)")
                         .arg(*state.errorMs)
                   : QCoreApplication::translate("Clock", "PC clock synchronized");
    case PcClockSync::NotSynchronized:
        return QCoreApplication::translate("Clock", "PC clock not synchronized");
    case PcClockSync::Unknown:
        break;
    }
    // Unknown leaves the switch and ends here, where source holds the reason rather than a name.
    return QCoreApplication::translate("Clock", "PC clock state unknown: %1").arg(state.source);
}

QString PcClockNotice(const PcClockState &state) {
    switch (state.sync) {
    case PcClockSync::Synchronized:
        return QString();
    case PcClockSync::NotSynchronized:
        return QCoreApplication::translate("Clock", "PC clock not synchronized: stations take their time from it");
    case PcClockSync::Unknown:
        break;
    }
    return QCoreApplication::translate("Clock",
                                       "PC clock not known to be synchronized: stations take their time from it");
}

QString PcClockMoveText(qint64 moveMs, const QDateTime &at, Wording w) {
    // Rounds to the nearest second, halves away from zero: 1500 gives 2 and -1500 gives -2.
    // Integer division cuts toward zero, so the half second is added on the side of the sign. A
    // negative number brings its own minus, so only the plus is added below.
    const qint64 seconds = (moveMs >= 0 ? moveMs + 500 : moveMs - 500) / 1000;
    return w.translate("Clock", "PC clock moved %1%2 s at %3")
        .arg(seconds >= 0 ? QStringLiteral("+") : QString())
        .arg(seconds)
        .arg(at.toString(QStringLiteral("HH:mm:ss")));
}

// Each state sets or clears both fields, so nothing from an earlier recording survives in the
// parameters. Unknown clears the flag instead of setting it to false, which keeps it distinct from
// a clock known to be unsynchronized.
void RecordPcClock(OperationParameters &parameters, const PcClockState &state) {
    switch (state.sync) {
    case PcClockSync::Synchronized:
        parameters.clockSynchronized = true;
        parameters.clockErrorMs = state.errorMs;
        return;
    case PcClockSync::NotSynchronized:
        parameters.clockSynchronized = false;
        parameters.clockErrorMs.reset();
        return;
    case PcClockSync::Unknown:
        parameters.clockSynchronized.reset();
        parameters.clockErrorMs.reset();
        return;
    }
}
