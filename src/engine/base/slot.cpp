#include "engine/base/slot.h"

#include <vector>

namespace engine {
namespace {

/// Never destroyed: a slot that is still filled at exit may hold things whose destructors need other statics.
std::vector<std::function<void()>>& Resets()
{
    static auto& resets = *std::make_unique<std::vector<std::function<void()>>>().release();
    return resets;
}

} // namespace

void ResetSlots()
{
    // A value's destructor may fill another slot, which is then emptied in its turn.
    while (!Resets().empty()) {
        const std::function<void()> reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

void detail::OnSlotReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

} // namespace engine
