#pragma once

#include "game/cloudsave/db_modifier.h"
#include "game/cloudsave/transaction_runner.h"

namespace DBModifier::CurrencyModifier {

engine::Task<int> GetGold();
engine::Task<int> GetKey();
engine::Task<int> GetHammer();
engine::Task<int> GetGem();

// Like every counter add, these answer whether they were applied, and call `OnSaved` only then, before they end. A cost
// above the stored balance is refused.

engine::Task<bool> AddGold(int add, Callback OnSaved = {});
engine::Task<bool> AddKey(int add, Callback OnSaved = {});
engine::Task<bool> AddHammer(int add, Callback OnSaved = {});
engine::Task<bool> AddGem(int add, Callback OnSaved = {});

/// The bare transaction on "Gold", "Key", "Hammer" or "Gem".
engine::Task<bool> AddCurrency(std::string_view key, int add, TransactionRunner::OnEnded onWrote = {});

} // namespace DBModifier::CurrencyModifier
