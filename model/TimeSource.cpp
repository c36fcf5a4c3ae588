#include "model/TimeSource.h"

#include <utility>

namespace TimeSource {
namespace {

std::function<QDateTime()> &source() {
    static std::function<QDateTime()> current = &QDateTime::currentDateTime;
    return current;
}

} // namespace

QDateTime Now() {
    return source()();
}

void Set(std::function<QDateTime()> newSource) {
    source() = std::move(newSource);
}

void UseSystemClock() {
    source() = &QDateTime::currentDateTime;
}

} // namespace TimeSource
