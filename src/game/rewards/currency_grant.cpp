/*
 * Adds an amount to one of three stored currencies, then refreshes only that currency's cached
 * count.
 */
#include "game/rewards/currency_grant.h"

#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/db_data.h"

namespace ProjectVQ::UI {

engine::Task<> GrantCurrency(FlyCurrency currency, int amount)
{
    using namespace DBModifier;
    switch (currency) {
    case FlyCurrency::Gold:
        // The reload has to wait for this write, or it could read back the count from before the
        // grant.
        co_await CurrencyModifier::AddGold(amount);
        co_await Record().ReloadGold();
        break;
    case FlyCurrency::Key:
        co_await CurrencyModifier::AddKey(amount);
        co_await Record().ReloadKey();
        break;
    case FlyCurrency::Gem:
        co_await CurrencyModifier::AddGem(amount);
        co_await Record().ReloadGem();
        break;
    }
}

} // namespace ProjectVQ::UI
