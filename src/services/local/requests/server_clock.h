#pragma once

#include "engine/base/date.h"

#include <cstdint>

namespace services {

/// The services' time in milliseconds since 1970. It runs with the device's clock, at a distance that a test can set.
/// Main thread only: a request carries the time at which it was made.
class ServerClock {
public:
    std::int64_t Now() const { return engine::WallClock::Now() + m_lead; }
    void Set(std::int64_t milliseconds) { m_lead = milliseconds - engine::WallClock::Now(); }
    void Advance(std::int64_t milliseconds) { m_lead += milliseconds; }

private:
    std::int64_t m_lead = 0;
};

} // namespace services
