#include "game/rewards/shop/shop_cards.h"

#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/rewards/shop/ad_offer_rules.h"

#include <fmt/format.h>

ENGINE_REGISTER(ProjectVQ::UI::ShopCard);
ENGINE_REGISTER(ProjectVQ::UI::CurrencyCard);

namespace ProjectVQ::UI {

using namespace engine;

namespace {

void SetTextOf(const Ref<Text>& text, std::string_view words)
{
    if (text) {
        text->SetText(words);
    }
}

std::string TextOf(const Ref<Text>& text)
{
    return text ? text->GetText() : std::string();
}

std::string TierText(int tier)
{
    return Locale::Format("Tier {0}", tier);
}

} // namespace

void GemToAnyCurrency::Describe(Type<GemToAnyCurrency>& type)
{
    type.Field("gem", &GemToAnyCurrency::gem);
    type.Field("anyCurrency", &GemToAnyCurrency::anyCurrency);
}

void ShopCard::Describe(Type<ShopCard>& type)
{
    type.Field("clickButton", &ShopCard::clickButton);
    type.Field("amountText", &ShopCard::amountText);
    type.Field("costText", &ShopCard::costText);
    type.Field("nameText", &ShopCard::nameText);
    type.Field("tierText", &ShopCard::tierText);
}

void ShopCard::SetAmount(int amount)
{
    SetTextOf(amountText, std::to_string(amount));
}

void ShopCard::SetCost(int cost)
{
    SetTextOf(costText, std::to_string(cost));
}

void ShopCard::SetCost(std::string_view text)
{
    SetTextOf(costText, text);
}

void ShopCard::SetTier(int tier)
{
    SetTextOf(tierText, TierText(tier));
}

std::string ShopCard::GetName() const
{
    return TextOf(nameText);
}

void CurrencyCard::Describe(Type<CurrencyCard>& type)
{
    type.Field("clickButton", &CurrencyCard::clickButton);
    type.Field("amountText", &CurrencyCard::amountText);
    type.Field("costText", &CurrencyCard::costText);
    type.Field("nameText", &CurrencyCard::nameText);
    type.Field("tierText", &CurrencyCard::tierText);
    type.Field("itemIcon", &CurrencyCard::itemIcon);
    type.Field("itemBG", &CurrencyCard::itemBG);
}

void CurrencyCard::SetAmount(int amount)
{
    SetTextOf(amountText, AdOffers::GroupThousands(amount));
}

void CurrencyCard::SetCost(int cost)
{
    SetTextOf(costText, std::to_string(cost));
}

void CurrencyCard::SetCost(std::string_view text)
{
    SetTextOf(costText, text);
}

void CurrencyCard::SetTier(int tier)
{
    SetTextOf(tierText, TierText(tier));
}

std::string CurrencyCard::GetName() const
{
    return TextOf(nameText);
}

Sprite CurrencyCard::GetSprite() const
{
    return itemIcon ? itemIcon->GetSprite() : Sprite();
}

Color CurrencyCard::GetBGColor() const
{
    return itemBG ? itemBG->GetColor() : Color();
}

Color CurrencyCard::GetAmountColor() const
{
    return amountText ? amountText->GetColor() : Color();
}

} // namespace ProjectVQ::UI
