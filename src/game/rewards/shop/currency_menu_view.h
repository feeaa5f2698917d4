#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "game/monetization/advertisement_manager.h"
#include "game/rewards/shop/shop_cards.h"
#include "game/ui/town/town_ui.h"

class ButtonView;

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::UI {

/// The dialog of a gem trade: so much gold or so many keys for gems, and for the first offer of each also for an ad,
/// three times a day. The trade goes on behind the closed dialog.
class CurrencyMenuView : public TownUI {
public:
    static void Describe(engine::Type<CurrencyMenuView>& type);

    void Initial() override;

    /// Shows the ad part only for offer 0, and only while the shop counts ad trades left.
    void CheckIsCanWatchAdGetByID(CurrecnyType currecnyType, int id);
    void SetCurrencyAmount(std::string_view name, int currencyAmount, int gemAmount, const engine::Sprite& sprite,
                           const engine::Color& currencyColor, const engine::Color& bgColor);

    engine::Task<> Trade();
    void ShowAd();
    void OnShowAdFail(SARVIKMonetization::Advertisement::AdvertisementManager::FailType failType);
    engine::Task<> TradeWithAd();
    /// Once the currency is added: reads it and the gems anew, behind the overlay.
    static engine::Task<> ReloadCurrency(CurrecnyType type);

private:
    int currencyAmount = 0;
    int gemAmount = 0;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> tradeButton;
    engine::Ref<ButtonView> buttonView;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Node> gemButton;
    engine::Ref<engine::Text> currencyAdButtonHintText; ///< Its parent is the badge.
    engine::Ref<engine::Text> currency;
    engine::Ref<engine::Text> gem;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Image> currecnyBGImage;
    CurrecnyType currentCurrencyType = CurrecnyType::gold;
};

} // namespace ProjectVQ::UI
