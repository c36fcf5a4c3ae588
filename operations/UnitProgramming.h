#pragma once

#include "model/OperationOutcome.h"

#include <QString>

#include <cstdint>
#include <optional>

class Services;

// "Set Unit": a setting card (cells 4, 5 and 6, each verified) that gives a station its role and a target
// time four seconds after the time source's time of day. The countdown to that time is the caller's.
class UnitProgramming {
public:
    enum class Role { Control, Clearing, Start, Finish };

    struct Request {
        Role role = Role::Control;
        std::optional<int32_t> controlNumber; // Control: the number; none when typed beyond 32 bits
    };

    struct Result {
        bool written = false;     // every cell verified
        QString targetTime;       // "HH:mm:ss"; empty when nothing reached the station
        OperationOutcome outcome; // as reported
    };

    explicit UnitProgramming(Services &services);

    Result run(const Request &request);

    // The role's name in the journal: "Control", "Clearing", "Start" or "Finish".
    static QString RoleName(Role role);
    // The first byte of cell 5: the control's number, or the fixed code of the role; none for a control
    // without a number.
    static std::optional<int32_t> RoleCode(const Request &request);

private:
    Services &services_;
};
