/*
 * Keeps one replaceable time function for the whole program in a function-local static, so it is
 * initialised before its first use.
 */
#include "clock/TimeSource.h"

#include <utility>

namespace TimeSource {
namespace {

std::function<QTime()> &source() {
    static std::function<QTime()> current = &QTime::currentTime;
    return current;
}

} // namespace

QTime Now() {
    return source()();
}

void Set(std::function<QTime()> newSource) {
    source() = std::move(newSource);
}

void UseSystemClock() {
    source() = &QTime::currentTime;
}

} // namespace TimeSource
