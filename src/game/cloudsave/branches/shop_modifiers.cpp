/*
 * Keeps the special bundles a player has bought, as comma lists in the record, and a time for each
 * ad position, as a number. Purchases go through `RecordPurchase` into one of two lists, one that
 * lasts and one that `NewSeaon` empties, and loads go through `ReadProducts`. The ad timers are
 * read as a whole branch or one node at a time.
 */
#include "game/cloudsave/branches/shop_modifiers.h"

#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/record_access.h"

#include <algorithm>

using namespace engine;

namespace DBModifier::ShopModifier {
namespace {

std::string BoughtEverPath()
{
    return RootPath() + "/Special/All";
}

std::string BoughtThisSeasonPath()
{
    return RootPath() + "/Special/SeasonReset";
}

Task<std::vector<std::string>> ReadProducts(services::DatabaseRef root, std::string path)
{
    co_return CommaList::NonEmpty(co_await GetStringValue(root, path));
}

/// Empty entries are carried along, so a list that began empty is stored as ",A,B".
Task<> RecordPurchase(std::string path, std::string productId)
{
    return EditText(std::move(path), [product = std::move(productId)](const std::string& bought) {
        CommaList::Entries entries = CommaList::Split(bought);
        // A product already listed leaves the text as it was, so buying it again adds no second
        // entry.
        if (!CommaList::Has(bought, product)) {
            entries.push_back(product);
            // Sorted as text, so "10" comes before "9" and an empty entry comes first. After
            // `NewSeaon` has stored "", buying "A" gives ",A", which `ReadProducts` reads as "A"
            // alone.
            std::ranges::sort(entries);
        }
        return CommaList::Join(entries);
    });
}

} // namespace

std::string RootPath()
{
    return RecordPath("Shop");
}

Task<std::vector<std::string>> LoadSpecialAll(const Prefetch& /*prefetch*/)
{
    return ReadProducts(SaveDBRoot(), BoughtEverPath());
}

Task<std::vector<std::string>> LoadSpecialSeasonReset(const Prefetch& /*prefetch*/)
{
    return ReadProducts(SaveDBRoot(), BoughtThisSeasonPath());
}

Task<> BuySpecial(std::string productId, const Callback& /*OnSaved*/)
{
    return RecordPurchase(BoughtEverPath(), std::move(productId));
}

Task<> BuySpecialSeasonReset(std::string productId)
{
    return RecordPurchase(BoughtThisSeasonPath(), std::move(productId));
}

Task<> NewSeaon()
{
    return Write(BoughtThisSeasonPath(), "");
}

Task<std::vector<std::string>> GetShopBundleList()
{
    return ReadProducts(GameDataDBRoot(), GameDataShopPath);
}

} // namespace DBModifier::ShopModifier

namespace DBModifier::AdTimerModifier {

std::string Root()
{
    return RecordPath("AdTimer");
}

Task<AdTimerSaveData> GetAll()
{
    co_return (co_await ReadBranch(Root())).Or(AdTimerSaveData());
}

Task<std::int64_t> Get(std::string_view adPosName)
{
    return GetLongValue(ChildPath(Root(), adPosName));
}

Task<> Set(std::string_view adPosName, std::int64_t value)
{
    return Write(ChildPath(Root(), adPosName), value);
}

// Takes the name by value, as a coroutine's view could dangle across a wait. The path is settled
// before the server time is asked for.
Task<> SetWithCurrentServerTime(std::string adPosName)
{
    const std::string path = ChildPath(Root(), adPosName);
    co_await Write(path, co_await GetTime());
}

} // namespace DBModifier::AdTimerModifier
