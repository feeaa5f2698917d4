/*
 * Checks when a bundle is offered, how shelf pages wrap and how a bundle's lines are looked up.
 * IsOffered takes the bundle and a set of conditions, so each test fills in just the fields it is
 * about and leaves the rest at their defaults.
 */
#include "game/rewards/shop/shop_bundle.h"

#include <gtest/gtest.h>

namespace ProjectVQ::UI {
namespace {

// The product id is fixed to "pack", which the tests then put into or leave out of the bought and
// on-sale lists.
std::shared_ptr<ShopBundle> Bundle(bool onlyOne, bool seasonReset, int zone = 0, int highest = 0)
{
    auto bundle = std::make_shared<ShopBundle>();
    bundle->productID = "pack";
    bundle->onlyOne = onlyOne;
    bundle->seasonReset = seasonReset;
    bundle->passDungeonTimes = zone;
    bundle->passHighestDungeonTimes = highest;
    return bundle;
}

TEST(ShopBundles, OnceOnlyCountsTheSeasonsListOrTheAllTimeOne)
{
    const std::vector<std::string> pack{"pack"};
    const std::vector<std::string> none;
    // Without onlyOne, neither list matters. With it, seasonReset chooses the one list consulted:
    // the season's when set, otherwise the all-time one. The spans refer to the vectors above,
    // which must outlive this table.
    const struct {
        std::shared_ptr<ShopBundle> bundle;
        std::span<const std::string> ever, season;
        bool offered;
    } cases[] = {
        {Bundle(false, false), pack, pack, true},
        {Bundle(true, false), pack, none, false},
        {Bundle(true, false), none, pack, true},
        // Bought last season: the wipe emptied the season's list, so it is offered again.
        {Bundle(true, true), pack, none, true},
        {Bundle(true, true), none, pack, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOffered(*c.bundle, {.boughtEver = c.ever, .boughtSeason = c.season}), c.offered)
            << c.bundle->onlyOne << c.bundle->seasonReset << c.ever.size() << c.season.size();
    }
}

TEST(ShopBundles, OnlyThoseOnSaleWhenTheShelfAsks)
{
    const std::vector<std::string> onSale{"other", "pack"};
    const std::vector<std::string> otherOnly{"other"};
    EXPECT_TRUE(IsOffered(*Bundle(false, false), {.checkDBItems = true, .onSale = onSale}));
    EXPECT_FALSE(IsOffered(*Bundle(false, false), {.checkDBItems = true, .onSale = otherOnly}));
    // The on-sale list is ignored unless checkDBItems is set, so a bundle missing from it is still
    // offered here.
    EXPECT_TRUE(IsOffered(*Bundle(false, false), {.checkDBItems = false, .onSale = otherOnly}));
}

TEST(ShopBundles, ProgressMustReachBothThresholds)
{
    // Needs 3 zone runs and 5 as the highest count. A surplus in one does not make up for the
    // other, and meeting both exactly is enough.
    const auto bundle = Bundle(false, false, 3, 5);
    EXPECT_FALSE(IsOffered(*bundle, {.zoneTimes = 2, .highestDungeonTimes = 9}));
    EXPECT_FALSE(IsOffered(*bundle, {.zoneTimes = 9, .highestDungeonTimes = 4}));
    EXPECT_TRUE(IsOffered(*bundle, {.zoneTimes = 3, .highestDungeonTimes = 5}));
}

TEST(ShopBundles, PagesWrapRoundBothEnds)
{
    EXPECT_EQ(NextPage(0, 1, 3), 1);
    EXPECT_EQ(NextPage(2, 1, 3), 0);
    // Stepping back from page 0 must land on 2, whereas a plain -1 % 3 is -1 in C++. With no pages
    // at all the answer is 0, where a modulo would divide by zero.
    EXPECT_EQ(NextPage(0, -1, 3), 2);
    EXPECT_EQ(NextPage(0, 1, 1), 0);
    EXPECT_EQ(NextPage(0, 1, 0), 0);
}

TEST(ShopBundles, LinesAreLookedUpByIndexWithinTheBundle)
{
    ShopBundleView view;
    // A view with no bundle yet answers null, just as it does for an index past either end of the
    // lines.
    EXPECT_EQ(view.GetShopBundleCardByIndex(0), nullptr);
    view.shopBundle = std::make_shared<ShopBundle>();
    view.shopBundle->shopBundleItems = {std::make_shared<ShopBundleItems>()};
    EXPECT_EQ(view.GetShopBundleCardByIndex(0), view.shopBundle->shopBundleItems.front());
    EXPECT_EQ(view.GetShopBundleCardByIndex(1), nullptr);
    EXPECT_EQ(view.GetShopBundleCardByIndex(-1), nullptr);
}

} // namespace
} // namespace ProjectVQ::UI
