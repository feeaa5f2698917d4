#pragma once

#include "game/core/framework/scene_roots.h"

#include <cstdint>
#include <map>

namespace ProjectVQ::UI {

/// The state of the roulette's two daily spins. It has no wheel yet.
class RouletteView : public Pellorin::GameCore::UI::UIRoot {
public:
    struct AdButtonSetting {
        std::int64_t lastTime = 0; ///< When the spin was last taken, in server seconds.
    };

    void Initial() override;

    AdButtonSetting freeButtonSetting;
    AdButtonSetting adButtonSetting;

private:
    std::map<int, int> equipLevelMinLevel; ///< By rarity: the level at which a won item starts.
};

} // namespace ProjectVQ::UI
