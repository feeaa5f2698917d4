/*
 * Reads the ad times first and the clock second, so the returned time is taken after the reload
 * has finished.
 */
#include "game/rewards/shop/ad_timer_reload.h"

#include "game/cloudsave/db_data.h"
#include "game/cloudsave/db_modifier.h"

namespace ProjectVQ::UI {

engine::Task<std::int64_t> ReloadAdTimesAndServerClock()
{
    co_await Record().ReloadAllAdTimer();
    co_return co_await DBModifier::GetTime();
}

} // namespace ProjectVQ::UI
