/*
 * Plain arithmetic without state: callers pass in the stored value and the server time, and get
 * back what to show or store.
 */
#include "game/rewards/shop/ad_offer_rules.h"

#include <fmt/format.h>

namespace ProjectVQ::UI::AdOffers {

namespace {
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;
} // namespace

std::string TimeLeftText(std::int64_t secondsLeft)
{
    // 97200 seconds make 1 day with 10800 over, so " 1d 3h"; 12000 make " 3h 20m".
    const std::int64_t days = secondsLeft / kDay;
    const std::int64_t hours = secondsLeft % kDay / kHour;
    if (days > 0) {
        return fmt::format(" {0}d {1}h", days, hours);
    }
    return fmt::format(" {0}h {1}m", hours, secondsLeft % kHour / kMinute);
}

std::optional<int> TradesLeft(std::int64_t v, std::int64_t now)
{
    if (v < kTradesPerCycle) {
        return kTradesPerCycle - static_cast<int>(v);
    }
    // For a cycle that ended at 100000, the badge stays hidden through 186399, and all three
    // trades are back at 186400.
    if (!IsCoolingDown(now, v, kDay)) {
        return kTradesPerCycle;
    }
    return std::nullopt;
}

// The cooldown is not checked here; `TradesLeft` tells whether a trade is open.
std::optional<std::int64_t> CountAfterAdTrade(std::int64_t v)
{
    if (v == 0 || v == 1) {
        return v + 1;
    }
    if (v == kTradesPerCycle - 1) {
        return std::nullopt;
    }
    return 1;
}

std::string GroupThousands(std::int64_t amount)
{
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    // Going from the right keeps the positions still to come valid. 2500000 gets blanks at 4 and
    // then 1; 250000 gets one at 3 and stops at 0, without a leading blank.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ' ');
    }
    return amount < 0 ? "-" + digits : digits;
}

} // namespace ProjectVQ::UI::AdOffers
