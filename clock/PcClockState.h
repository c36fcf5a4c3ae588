#pragma once

#include "model/Wording.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

struct OperationParameters;
struct timex;

// Whether the PC's clock, which every station takes its time from, is kept right by a time service: the
// kernel's clock discipline on Linux, the Windows Time service on Windows. Unknown is an answer of its own,
// never taken for synchronized.
enum class PcClockSync { Synchronized, NotSynchronized, Unknown };

struct PcClockState {
    PcClockSync sync = PcClockSync::Unknown;
    std::optional<qint64> errorMs; // Synchronized: the estimated maximum error, when the service tells it
    QString source;                // who answered; for Unknown, why nobody could (in the operator's language)

    bool isSynchronized() const { return sync == PcClockSync::Synchronized; }
};

// The kernel's answer to adjtimex with no modes (struct timex and the return value).
struct KernelClockAnswer {
    int result = 0;      // the clock state, TIME_OK to TIME_ERROR; -1 when the call failed
    int systemError = 0; // errno, when it failed
    int status = 0;      // the STA_ flags
    long maxErrorUs = 0; // maxerror
};

// Beyond this maximum error the kernel gives up the clock as unsynchronized (its NTP_PHASE_LIMIT); the
// system's time service (timedatectl, "System clock synchronized") judges by the same bound.
constexpr qint64 UnsynchronizedErrorUs = 16'000'000;

// Synchronized while the maximum error is under the bound. The unsynchronized flag alone does not decide:
// a time service may keep it set to keep the kernel from writing the hardware clock, and keeps the maximum
// error small all the same.
PcClockState KernelClockVerdict(const KernelClockAnswer &answer);

// The Windows Time service's status (W32TimeQueryStatus of w32time.dll), or why it could not be asked.
struct TimeServiceAnswer {
    QString notAsked;        // why the service could not be asked; empty when it was
    unsigned long result = 0; // the call's result: 0 when the service answered
    unsigned leapIndicator = 3; // 3: not synchronized
    unsigned stratum = 0;       // 0: no time source
    QString source;             // "time.windows.com,0x9", "Local CMOS Clock", ...
    QDateTime lastSync;         // the last successful synchronization, UTC; invalid: never
    qint64 rootDelay100ns = 0;
    quint64 rootDispersion100ns = 0;
};

// The service's error of "no such endpoint": it is not running.
constexpr unsigned long TimeServiceNotRunning = 1722; // RPC_S_SERVER_UNAVAILABLE

// Synchronized when the service has a source, a leap indicator other than "not synchronized" and a last
// synchronization whose error bound (root delay / 2 + root dispersion, grown by 15 ppm since) is still
// under the kernel's bound above. `nowUtc` is when the answer came.
PcClockState TimeServiceVerdict(const TimeServiceAnswer &answer, const QDateTime &nowUtc);

#ifdef Q_OS_LINUX
// adjtimex(2), or what stands for it.
using Adjtimex = std::function<int(timex *)>;
// Asks the kernel through `adjtimex` with modes 0: reads only, needs no privilege.
PcClockState KernelClockState(const Adjtimex &adjtimex);
#endif
#ifdef Q_OS_WIN
// Asks the Windows Time service through w32time.dll, loaded from the system folder when it is there.
TimeServiceAnswer AskTimeService();
#endif

// The PC clock's state now, from the system (a system call on Linux, a local call to the time service on
// Windows); Unknown elsewhere.
PcClockState CurrentPcClockState();

// One line for a pre-event check, in the operator's language: "PC clock synchronized (estimated error
// 12 ms)", "PC clock not synchronized", "PC clock state unknown: <why>".
QString PcClockStatusLine(const PcClockState &state);
// The window's line: empty while synchronized, else what the operator must know, in the operator's language.
QString PcClockNotice(const PcClockState &state);
// "PC clock moved +63 s at 10:14:02": a move of the local wall clock, and the local time it came at. The
// operation journal keeps it as worded by default.
QString PcClockMoveText(qint64 moveMs, const QDateTime &at, Wording wording = Wording::kept());

// A "Set Unit" records the clock it took its time from.
void RecordPcClock(OperationParameters &parameters, const PcClockState &state);
