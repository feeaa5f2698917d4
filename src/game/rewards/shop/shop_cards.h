#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::UI {

/// A currency that a bundle or a prize sends flying to the panel.
enum class FlyCurrency { Gold, Gem, Key };

/// The currency of a gem trade.
enum class CurrecnyType { gold, key };

/// A trade offer: so many gems for so much gold or so many keys.
struct GemToAnyCurrency {
    static void Describe(engine::Type<GemToAnyCurrency>& type);

    int gem = 0;
    int anyCurrency = 0;
};

/// What the cards of the shop's chests and trades have alike: a button, a price, a name and a tier.
class PriceCard : public engine::Component {
public:
    static void Describe(engine::Type<PriceCard>& type);

    void SetCost(int cost);
    void SetCost(std::string_view text);
    void SetTier(int tier);
    engine::Ref<engine::Button> GetClickButton() const { return clickButton; }
    std::string GetName() const;

protected:
    engine::Ref<engine::Button> clickButton;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> tierText;
};

/// The card of one shop chest: its price in gems and its tier.
class ShopCard : public PriceCard {
public:
    static void Describe(engine::Type<ShopCard>& type);

    void SetAmount(int amount);
};

/// The card of one gem trade, whose look the trade dialog copies.
class CurrencyCard : public PriceCard {
public:
    static void Describe(engine::Type<CurrencyCard>& type);

    /// Grouped by three digits.
    void SetAmount(int amount);
    engine::Sprite GetSprite() const;
    engine::Color GetBGColor() const;
    engine::Color GetAmountColor() const;

private:
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> itemBG;
};

} // namespace ProjectVQ::UI
