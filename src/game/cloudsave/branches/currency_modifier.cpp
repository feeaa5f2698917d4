/*
 * Reads and changes four balances, each a single number under its own key of the player's record.
 * The getters read one value, and the adders hand a signed change to the shared counter code, so a
 * purchase is an add with a negative amount. No balance is kept in memory here, so a caller that
 * shows one has to read it again after a change.
 */
#include "game/cloudsave/branches/currency_modifier.h"

#include "game/cloudsave/record_access.h"

using namespace engine;

namespace DBModifier::CurrencyModifier {

Task<int> GetGold()
{
    return GetIntValue(RecordPath("Gold"));
}

Task<int> GetKey()
{
    return GetIntValue(RecordPath("Key"));
}

Task<int> GetHammer()
{
    return GetIntValue(RecordPath("Hammer"));
}

Task<int> GetGem()
{
    return GetIntValue(RecordPath("Gem"));
}

Task<bool> AddGold(int add, Callback OnSaved)
{
    return AddToCounter(RecordPath("Gold"), add, std::move(OnSaved));
}

Task<bool> AddKey(int add, Callback OnSaved)
{
    return AddToCounter(RecordPath("Key"), add, std::move(OnSaved));
}

Task<bool> AddHammer(int add, Callback OnSaved)
{
    return AddToCounter(RecordPath("Hammer"), add, std::move(OnSaved));
}

Task<bool> AddGem(int add, Callback OnSaved)
{
    return AddToCounter(RecordPath("Gem"), add, std::move(OnSaved));
}

Task<bool> AddCurrency(std::string_view key, int add, TransactionRunner::OnEnded onWrote)
{
    // Goes straight to the runner instead of through `AddToCounter`, so the callback is the
    // runner's own `OnEnded` and not a `Callback`.
    return TransactionRunner(SaveDBRoot()).Run(RecordPath(key), add, std::move(onWrote));
}

} // namespace DBModifier::CurrencyModifier
