#pragma once

#include "app/Unit1.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"

#include <QPropertyNotifier>
#include <QTimer>

#include <chrono>

// Ends each beep's 500 ms wait at once and notes when the beep started: an operation's own time is the
// time up to its beep.
class BeepWaitSkipper {
public:
    using Clock = std::chrono::steady_clock;

    explicit BeepWaitSkipper(TForm1 &form)
        : watch_(form.WaitTimer->bindableActive().addNotifier([this, &form] {
              if (!form.WaitTimer->isActive())
                  return;
              started_ = Clock::now();
              QTimer::singleShot(0, &form, [&form] { form.services().beep().release(); });
          })) {}

    Clock::time_point started() const { return started_; }

private:
    Clock::time_point started_;
    QPropertyNotifier watch_;
};
