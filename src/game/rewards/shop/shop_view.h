#pragma once

#include "game/ui/town/town_ui.h"

#include <cstdint>

class CoinBurst;

namespace ProjectVQ::UI {

/// The shop's clock and the state of its ad offers. It has no wares yet.
class ShopView : public TownUI {
public:
    struct AdButtonSetting {
        std::int64_t lastTime = 0; ///< As stored: when the offer was last taken, in server seconds.
    };

    /// Bursts on the card of the chest that was just opened, if there is one.
    void PlayCoinBurst() const;

    std::int64_t lastServerTime = 0; ///< Server seconds, counted on while it shows; 0 until they are read.
    AdButtonSetting magicChestAdButtonSetting;
    AdButtonSetting evilChestAdButtonSetting;
    AdButtonSetting goldAdButtonSetting;
    AdButtonSetting keyAdButtonSetting;
    engine::Ref<CoinBurst> currentCoinBurst;

private:
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
    engine::Task<> UpdateServerTime();

    float m_timer = 0; ///< The part of a second that the clock has not counted yet.
};

} // namespace ProjectVQ::UI
