/*
 * Fills the shop's price cards and reads their look back for the trade dialog. Setters skip a
 * missing text and getters fall back to an empty or default value, so a card may leave out any
 * label or image it does not show.
 */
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

// The one place where the setters check for a missing text.
void SetTextOf(const Ref<Text>& text, std::string_view words)
{
    if (text) {
        text->SetText(words);
    }
}

} // namespace

void GemToAnyCurrency::Describe(Type<GemToAnyCurrency>& type)
{
    type.Field("gem", &GemToAnyCurrency::gem);
    type.Field("anyCurrency", &GemToAnyCurrency::anyCurrency);
}

void PriceCard::Describe(Type<PriceCard>& type)
{
    type.Field("clickButton", &PriceCard::clickButton);
    type.Field("amountText", &PriceCard::amountText);
    type.Field("costText", &PriceCard::costText);
    type.Field("nameText", &PriceCard::nameText);
    type.Field("tierText", &PriceCard::tierText);
}

void PriceCard::SetCost(int cost)
{
    SetTextOf(costText, std::to_string(cost));
}

void PriceCard::SetCost(std::string_view text)
{
    SetTextOf(costText, text);
}

void PriceCard::SetTier(int tier)
{
    SetTextOf(tierText, Locale::Format("Tier {0}", tier));
}

// Returns the text as it is shown now, so it is empty until the label has one.
std::string PriceCard::GetName() const
{
    return nameText ? nameText->GetText() : std::string();
}

void ShopCard::Describe(Type<ShopCard>& type)
{
    // Takes over the fields described by PriceCard, so they are listed only once.
    type.Extends<PriceCard>();
}

void ShopCard::SetAmount(int amount)
{
    SetTextOf(amountText, std::to_string(amount));
}

void CurrencyCard::Describe(Type<CurrencyCard>& type)
{
    type.Extends<PriceCard>();
    type.Field("itemIcon", &CurrencyCard::itemIcon);
    type.Field("itemBG", &CurrencyCard::itemBG);
}

// Hides nothing of PriceCard, which has no SetAmount; ShopCard writes 12500 as plain digits, while
// a trade card groups them.
void CurrencyCard::SetAmount(int amount)
{
    SetTextOf(amountText, AdOffers::GroupThousands(amount));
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
