#pragma once

#include "platform/service.h"

#include <QDateTime>

namespace meshora::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Test double: a clock that shows whatever time it is set to.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2026, 1, 2), QTime(15, 4, 5)};
};

using ClockService = Service<Clock, SystemClock>;
inline const Clock& clock() { return ClockService::get(); }

} // namespace meshora::platform
