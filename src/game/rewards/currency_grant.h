#pragma once

#include "engine/async/task.h"
#include "game/rewards/shop/shop_cards.h"

namespace ProjectVQ::UI {

/// Adds `amount` of the currency to the player's record and reads the cached count anew. The panel is left to the
/// caller.
engine::Task<> GrantCurrency(FlyCurrency currency, int amount);

} // namespace ProjectVQ::UI
