#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The arithmetic of the shop's and the wheel's ad offers, apart from their screens.
namespace ProjectVQ::UI::AdOffers {

inline constexpr std::int64_t kDay = 86400;   ///< Seconds.
inline constexpr std::int64_t kWeek = 604800; ///< Seconds.
inline constexpr int kTradesPerCycle = 3;     ///< Ad trades of gold or keys before the cooldown.

/// Whether an offer last taken at `lastTime` is cooling down at server time `now`.
inline bool IsCoolingDown(std::int64_t now, std::int64_t lastTime, std::int64_t needTime)
{
    return now - lastTime < needTime;
}

/// What follows the "free in" prefix: " 1d 3h" with a day or more left, else " 3h 20m". Left-over seconds are dropped.
std::string TimeLeftText(std::int64_t secondsLeft);

/// The ad trades left that a trade's badge shows for the stored value `v`, or nothing when it is hidden. Values up to
/// 2 count the trades used; a larger one is the server time of the cycle's last trade.
std::optional<int> TradesLeft(std::int64_t v, std::int64_t now);

/// The stored count after an ad trade, or nothing when the trade is the cycle's third and the server time is stored
/// instead. A stored time starts a new cycle at 1.
std::optional<std::int64_t> CountAfterAdTrade(std::int64_t v);

/// Digits with a blank before every group of three from the right: 2500000 reads "2 500 000".
std::string GroupThousands(std::int64_t amount);

} // namespace ProjectVQ::UI::AdOffers
