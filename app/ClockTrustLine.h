#pragma once

#include "clock/ClockJumpWatch.h"
#include "clock/PcClockState.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QLabel;
class TForm1;

// The PC clock in the window, which every station takes its time from: whether it is synchronized
// (checked at start and every few minutes) and its moves (watched all the while). A line on Hardware
// Setup beside the Clock panel, and the same on the stations checklist, says when the clock is not known
// to be synchronized and, after a move, that it moved, until the next successful "Set Unit". A move is
// noted in the operation journal, where the checklist finds the stations programmed before it. It never
// stops an operation.
class ClockTrustLine : public QObject {
    Q_OBJECT
public:
    static constexpr int CheckIntervalMs = 5 * 60 * 1000;
    // While a move is told: how often the journal is asked whether a station was programmed since.
    static constexpr int ProgrammedLookMs = 2000;

    explicit ClockTrustLine(TForm1 &form);

    // Where the clock's state comes from: the system (CurrentPcClockState) unless given another.
    void setCheck(std::function<PcClockState()> check);
    // Checks the state now, as the periodic check does.
    void checkNow();
    // The state found by the latest check.
    const PcClockState &state() const { return state_; }
    ClockJumpWatch &jumpWatch() { return watch_; }
    // Looks whether a station was programmed since the move the line tells of, as its timer does.
    void lookForProgramming();

    // The line on Hardware Setup; hidden while there is nothing to tell.
    QLabel *line() const { return line_; }
    QString text() const;

private:
    void moved(qint64 moveMs, const QDateTime &at);
    void storageOpened();
    void show();

    TForm1 &form_;
    QLabel *line_ = nullptr;
    std::function<PcClockState()> check_;
    PcClockState state_;
    bool checked_ = false;
    QTimer checkTimer_;
    ClockJumpWatch watch_;
    QTimer programmedTimer_;
    QString moveText_;                   // the latest move, until a station is programmed after it
    std::optional<qint64> moveRecordId_; // its record in the journal, once kept
};
