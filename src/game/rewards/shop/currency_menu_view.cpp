/*
 * Runs a dialog that sells one amount of gold or keys, paid with gems or with a watched ad.
 * CheckIsCanWatchAdGetByID sets the currency and SetCurrencyAmount the amount and price, so both
 * come before a trade, which reads these fields. Both trades copy the offer before their first
 * wait, because the dialog may go away meanwhile. The gem trade takes the price first and gives it
 * back when the grant throws; the ad trade records the use of the ad before it grants. Each then
 * reads the saved balances anew behind the loading overlay and ends with a burst in the shop.
 */
#include "game/rewards/shop/currency_menu_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/branches/shop_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/monetization/monetize_center.h"
#include "game/rewards/shop/ad_offer_rules.h"
#include "game/rewards/shop/overlay_shown.h"
#include "game/rewards/shop/shop_view.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/widgets/button_view.h"
#include "game/ui/widgets/visibility.h"

#include <fmt/format.h>

ENGINE_REGISTER(ProjectVQ::UI::CurrencyMenuView);

namespace ProjectVQ::UI {

using namespace engine;
using SARVIKMonetization::Advertisement::AdvertisementManager;

namespace {

/// The words of a trade's loading overlay, with the step reached when there is one.
std::string TradeStatus(CurrecnyType type, int step = 0)
{
    // For gold, step 2 gives "Start trade gold with gems...2/3", while step 0 leaves the counter
    // off.
    const char* base = type == CurrecnyType::gold ? "Start trade gold with gems..." : "Start trade key with gems...";
    return step == 0 ? std::string(base) : fmt::format("{}{}/3", base, step);
}

void SetStatus(std::string_view log)
{
    GeneralLoadingScreen::Instance->SetLog(log);
}

// Whatever is not gold is added as keys. The callback is passed on to the modifier; TradeWithAd
// uses it to learn that the amount was applied, and GrantOrRefund leaves it empty.
Task<bool> AddCurrency(CurrecnyType type, int amount, DBModifier::Callback onSaved = {})
{
    if (type == CurrecnyType::gold) {
        co_return co_await DBModifier::CurrencyModifier::AddGold(amount, std::move(onSaved));
    }
    co_return co_await DBModifier::CurrencyModifier::AddKey(amount, std::move(onSaved));
}

/// The gems are spent already: when the goods cannot be written, they go back, and the trade still fails as the
/// write did.
Task<> GrantOrRefund(CurrecnyType type, int amount, int price)
{
    // The failure is carried out of the handler because C++ allows no co_await inside a catch
    // block, and the refund has to wait for its write.
    std::exception_ptr failure;
    try {
        co_await AddCurrency(type, amount);
        co_return;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Undoes the AddGem(-price) in Trade: with a price of 50, that call passed -50 and this one
    // passes 50. The gems are then reloaded so that the texts show the refunded balance.
    co_await DBModifier::CurrencyModifier::AddGem(price);
    co_await Record().ReloadGem();
    GameMananger::Instance().UpdateTextWithPlayer();
    // Sends the first failure on to Trade, which thereby skips the reload and the burst, while its
    // overlay is hidden as the scope unwinds.
    std::rethrow_exception(failure);
}

Task<> ReloadOf(CurrecnyType type)
{
    if (type == CurrecnyType::gold) {
        co_await Record().ReloadGold();
    } else {
        co_await Record().ReloadKey();
    }
}

// The result refers into the shop, so it must not be kept longer than the shop itself.
const ShopView::AdButtonSetting& SettingOf(const ShopView& shop, CurrecnyType type)
{
    return type == CurrecnyType::gold ? shop.goldAdButtonSetting : shop.keyAdButtonSetting;
}

void PlayTradeBurst(CurrecnyType type)
{
    // The shop may have closed while the trade ran. The burst is then left out, but the balance
    // texts are still brought up to date.
    if (const Ref<ShopView> shop = GetTownView<ShopView>()) {
        shop->PlayCurrentGoldCoinBurst(type);
    }
    GameMananger::Instance().UpdateTextWithPlayer();
}

} // namespace

void CurrencyMenuView::Describe(Type<CurrencyMenuView>& type)
{
    type.Extends<TownUI>();
    type.Field("closeButton", &CurrencyMenuView::closeButton);
    type.Field("tradeButton", &CurrencyMenuView::tradeButton);
    type.Field("buttonView", &CurrencyMenuView::buttonView);
    type.Field("adButton", &CurrencyMenuView::adButton);
    type.Field("gemButton", &CurrencyMenuView::gemButton);
    type.Field("currencyAdButtonHintText", &CurrencyMenuView::currencyAdButtonHintText);
    type.Field("currency", &CurrencyMenuView::currency);
    type.Field("gem", &CurrencyMenuView::gem);
    type.Field("nameText", &CurrencyMenuView::nameText);
    type.Field("currencyImage", &CurrencyMenuView::currencyImage);
    type.Field("currecnyBGImage", &CurrencyMenuView::currecnyBGImage);
}

void CurrencyMenuView::Initial()
{
    closeButton->OnClick.Add(*this, &CurrencyMenuView::Close);
    tradeButton->OnClick.Add(*this, [this] {
        // Trade has to come before Close, as it copies the offer from the fields. Its task is not
        // awaited, so the dialog closes without waiting for the trade.
        Trade();
        Close();
    });
    adButton->OnClick.Add(*this, &CurrencyMenuView::ShowAd);
}

void CurrencyMenuView::CheckIsCanWatchAdGetByID(CurrecnyType currecnyType, int id)
{
    currentCurrencyType = currecnyType;
    const Ref<Node> badge = currencyAdButtonHintText->GetNode().Parent();
    // Offers other than 0 are sold for gems alone, so they return here and need no shop view.
    if (id != 0) {
        SetShown({badge, adButton->GetNode()}, false);
        SetShown(gemButton, true);
        return;
    }
    const ShopView& shop = *GetTownView<ShopView>();
    // This number is not always a time: TradeWithAd stores either a count of ad trades or the
    // server time under the same key. The AdOffers functions tell the two apart, so read it
    // through them.
    const std::int64_t v = SettingOf(shop, currecnyType).lastTime;
    const bool available = !AdOffers::IsCoolingDown(shop.lastServerTime, v, AdOffers::kDay);
    SetShown({badge, adButton->GetNode()}, available);
    if (const std::optional<int> left = AdOffers::TradesLeft(v, shop.lastServerTime)) {
        currencyAdButtonHintText->SetText(std::to_string(*left));
    }
}

// Keeps the amount and the price for the trades as well as showing them. The look of the button
// follows the cached gems at this moment: 80 gems for a price of 80 is enough, 79 is not. Trade
// compares again when pressed.
void CurrencyMenuView::SetCurrencyAmount(std::string_view name, int amount, int price, const Sprite& sprite,
                                         const Color& currencyColor, const Color& bgColor)
{
    currencyAmount = amount;
    gemAmount = price;
    nameText->SetText(name);
    currency->SetText(AdOffers::GroupThousands(currencyAmount));
    currency->SetColor(currencyColor);
    currecnyBGImage->SetColor(bgColor);
    gem->SetText(std::to_string(gemAmount));
    currencyImage->SetSprite(sprite);
    buttonView->SetLook(Record().Gem() >= gemAmount);
}

Task<> CurrencyMenuView::Trade()
{
    // The dialog closes at once and may be gone before the trade ends: keep what it showed.
    const CurrecnyType type = currentCurrencyType;
    const int price = gemAmount;
    const int amount = currencyAmount;
    // This test uses the cached balance and saves a write that would be refused. The AddGem call
    // below still has the last word.
    if (Record().Gem() < price) {
        GameMananger::Instance().UpdateTextWithPlayer();
        co_return;
    }
    {
        // The inner scope hides the overlay before the burst plays, and also on the early return
        // and on a throw.
        const OverlayShown overlay(TradeStatus(type));
        if (!co_await DBModifier::CurrencyModifier::AddGem(-price)) {
            // Refused, as the stored balance was lower than the cached one: show the truth, and grant nothing.
            co_await Record().ReloadGem();
            GameMananger::Instance().UpdateTextWithPlayer();
            co_return;
        }
        // Steps 2 and 3 of the counter are set by ReloadCurrency.
        SetStatus(TradeStatus(type, 1));
        co_await GrantOrRefund(type, amount, price);
        co_await ReloadCurrency(type);
    }
    PlayTradeBurst(type);
}

// Raises the panel until the ad reports back. Both outcomes lower it again: TradeWithAd as its
// first act, OnShowAdFail as its only one.
void CurrencyMenuView::ShowAd()
{
    GeneralLoadingScreen::Instance->simplePanelRoot->SetActive(true);
    const char* placement = currentCurrencyType == CurrecnyType::gold ? "ShopView_GetGold" : "ShopView_GetKey";
    SARVIKMonetization::MonetizeCenter::Instance().AdManager.ShowRewardVideo(
        IfAlive(*this, [this] { TradeWithAd(); }),
        IfAlive(*this, [this](AdvertisementManager::FailType failType) { OnShowAdFail(failType); }), placement);
}

void CurrencyMenuView::OnShowAdFail(AdvertisementManager::FailType /*failType*/)
{
    GeneralLoadingScreen::Instance->simplePanelRoot->SetActive(false);
}

Task<> CurrencyMenuView::TradeWithAd()
{
    GeneralLoadingScreen::Instance->simplePanelRoot->SetActive(false);
    // Tested after the waits, to tell whether there is still a dialog to close.
    const Ref<CurrencyMenuView> self = this;
    const CurrecnyType type = currentCurrencyType;
    const int amount = currencyAmount;
    const Ref<ShopView> shop = GetTownView<ShopView>();
    const std::int64_t v = SettingOf(*shop, type).lastTime;
    const char* key = type == CurrecnyType::gold ? "LastGoldTime" : "LastKeyTime";
    {
        const OverlayShown overlay(TradeStatus(type));
        // A count, when there is one, is stored as it is; otherwise the current server time takes
        // its place in the same key. This is written before the goods, so a throw here ends the
        // trade with nothing added.
        if (const std::optional<std::int64_t> count = AdOffers::CountAfterAdTrade(v)) {
            co_await DBModifier::AdTimerModifier::Set(key, *count);
        } else {
            co_await DBModifier::AdTimerModifier::SetWithCurrentServerTime(key);
        }
        if (shop) {
            co_await shop->RefreshAdChestTimer(true);
        }
        SetStatus(TradeStatus(type, 1));
        // Set by the callback that AddCurrency hands on. Without it the balances are not read
        // again, and the status stays at step 1.
        bool applied = false;
        co_await AddCurrency(type, amount, [&applied] { applied = true; });
        if (applied) {
            co_await ReloadCurrency(type);
        }
    }
    PlayTradeBurst(type);
    if (self) {
        Close();
    }
}

// Static and told its type, so it works after the dialog has gone.
Task<> CurrencyMenuView::ReloadCurrency(CurrecnyType type)
{
    SetStatus(TradeStatus(type, 2));
    co_await ReloadOf(type);
    SetStatus(TradeStatus(type, 3));
    co_await Record().ReloadGem();
}

} // namespace ProjectVQ::UI
