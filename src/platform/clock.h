/*
 * Gives the current local date and time through the Clock interface: clock() returns the Clock
 * that ClockService yields, and SystemClock asks Qt for it.
 */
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

using ClockService = Service<Clock, SystemClock>;
inline const Clock& clock() { return ClockService::get(); }

} // namespace meshora::platform
