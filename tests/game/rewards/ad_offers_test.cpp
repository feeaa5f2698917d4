/*
 * Checks the pure time, cooldown, trade count and number text rules of the ad offers at their
 * boundaries, with the current time passed in.
 */
#include "game/rewards/shop/ad_offer_rules.h"

#include <gtest/gtest.h>

namespace ProjectVQ::UI::AdOffers {
namespace {

TEST(AdOffers, TimeLeftDropsSecondsAndNamesDaysOnlyWhenThereIsOne)
{
    // With a day or more left the minutes go too: 1 day, 3 h, 20 min and 59 s gives " 1d 3h". The
    // leading space belongs to the text.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {kDay + 3 * 3600 + 20 * 60 + 59, " 1d 3h"},
        {3 * 3600 + 20 * 60 + 59, " 3h 20m"},
        {59, " 0h 0m"},
        {kDay, " 1d 0h"},
        {kWeek - 1, " 6d 23h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeLeftText(c.seconds), c.text) << c.seconds;
    }
}

TEST(AdOffers, OfferReturnsOnTheDayNotTheSecondBefore)
{
    constexpr std::int64_t taken = 1'700'000'000;
    EXPECT_TRUE(IsCoolingDown(taken + kDay - 1, taken, kDay));
    EXPECT_FALSE(IsCoolingDown(taken + kDay, taken, kDay));
    EXPECT_TRUE(IsCoolingDown(taken + kDay, taken, kWeek));
}

// One stored number has two meanings: a small value counts the trades used, a large one is the
// time of the last trade.
TEST(AdOffers, TradeBadgeCountsUsesThenWaitsForTheStoredTime)
{
    constexpr std::int64_t now = 1'700'000'000;
    EXPECT_EQ(TradesLeft(0, now), 3);
    EXPECT_EQ(TradesLeft(1, now), 2);
    EXPECT_EQ(TradesLeft(2, now), 1);
    EXPECT_EQ(TradesLeft(now - kDay + 1, now), std::nullopt);
    EXPECT_EQ(TradesLeft(now - kDay, now), 3);
}

TEST(AdOffers, ThirdTradeStoresTheTimeAndTheNextStartsAgain)
{
    EXPECT_EQ(CountAfterAdTrade(0), 1);
    EXPECT_EQ(CountAfterAdTrade(1), 2);
    EXPECT_EQ(CountAfterAdTrade(2), std::nullopt);
    // A stored time counts as a finished round, so this trade is the first of the next.
    EXPECT_EQ(CountAfterAdTrade(1'700'000'000), 1);
}

TEST(AdOffers, AmountsAreGroupedByThousands)
{
    EXPECT_EQ(GroupThousands(2'500'000), "2 500 000");
    EXPECT_EQ(GroupThousands(1000), "1 000");
    EXPECT_EQ(GroupThousands(999), "999");
    EXPECT_EQ(GroupThousands(0), "0");
    EXPECT_EQ(GroupThousands(-12345), "-12 345");
}

} // namespace
} // namespace ProjectVQ::UI::AdOffers
