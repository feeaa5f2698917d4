/*
 * Decides which gem bundles a carousel offers and shows them one at a time. Init collects the
 * bundle cards and hooks up the buttons; Refresh then filters those cards through IsOffered into a
 * listing, and ShowPage turns the current card and its dot on or off. The listing, the dots and
 * the current index share one numbering, so Refresh rebuilds the first two together and then
 * brings the index back into range. A tap on a card leads through OpenBundle to a chest dialog,
 * whose buy button hands the card to the shop to be paid for and granted.
 */
#include "game/rewards/shop/shop_bundle.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/rewards/chests/chest_menu_view.h"
#include "game/rewards/shop/shop_view.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/widgets/visibility.h"

ENGINE_REGISTER(ProjectVQ::UI::ShopBundleItems);
ENGINE_REGISTER(ProjectVQ::UI::ShopBundle);
ENGINE_REGISTER(ProjectVQ::UI::ShopBundleView);
ENGINE_REGISTER(ProjectVQ::UI::ShopMenuBoxWithButton);

namespace ProjectVQ::UI {

using namespace engine;

namespace {

// Exact match by linear search; an empty list holds nothing, so it gives false.
bool Lists(std::span<const std::string> products, const std::string& product)
{
    return std::ranges::find(products, product) != products.end();
}

} // namespace

void ShopBundleItems::Describe(Type<ShopBundleItems>& type)
{
    type.Field("shopCardEnum", &ShopBundleItems::shopCardEnum);
    type.Field("amount", &ShopBundleItems::amount);
    type.Field("cardName", &ShopBundleItems::cardName);
    type.Field("ID", &ShopBundleItems::ID);
    type.Field("itemSprite", &ShopBundleItems::itemSprite);
    type.Field("pickUps", &ShopBundleItems::pickUps);
}

void ShopBundle::Describe(Type<ShopBundle>& type)
{
    type.Field("price", &ShopBundle::price);
    type.Field("productID", &ShopBundle::productID);
    type.Field("onlyOne", &ShopBundle::onlyOne);
    type.Field("seasonReset", &ShopBundle::seasonReset);
    type.Field("passDungeonTimes", &ShopBundle::passDungeonTimes);
    type.Field("passHighestDungeonTimes", &ShopBundle::passHighestDungeonTimes);
    type.Field("shopBundleItems", &ShopBundle::shopBundleItems);
}

// The tests run in turn and the first that fails refuses the bundle. Both progress limits are
// inclusive and both must hold: with limits of 3 and 10, counters of 3 and 9 refuse the bundle,
// while 3 and 10 offer it.
bool IsOffered(const ShopBundle& bundle, const BundleShelf& shelf)
{
    // With the check on, an empty list refuses each bundle; with it off, the list is not read.
    if (shelf.checkDBItems && !Lists(shelf.onSale, bundle.productID)) {
        return false;
    }
    // seasonReset only picks which purchase list counts, so it has no effect unless onlyOne is set
    // too.
    if (bundle.onlyOne && Lists(bundle.seasonReset ? shelf.boughtSeason : shelf.boughtEver, bundle.productID)) {
        return false;
    }
    return shelf.zoneTimes >= bundle.passDungeonTimes && shelf.highestDungeonTimes >= bundle.passHighestDungeonTimes;
}

// A step past an end lands on the opposite end and carries no remainder. With 3 pages, page 2 and
// step 1 give 0, page 0 and step -1 give 2, and page 2 with step 2 gives 0 as well.
int NextPage(int page, int step, int count)
{
    // Without this, a step back through no pages would return -1.
    if (count <= 0) {
        return 0;
    }
    const int next = page + step;
    if (next >= count) {
        return 0;
    }
    return next < 0 ? count - 1 : next;
}

// A bundle's card

void ShopBundleView::Describe(Type<ShopBundleView>& type)
{
    type.Field("shopBundle", &ShopBundleView::shopBundle);
    type.Field("clickButton", &ShopBundleView::clickButton);
    type.Field("costText", &ShopBundleView::costText);
    type.Field("crossText", &ShopBundleView::crossText);
}

void ShopBundleView::OnStart()
{
    // The price is written once, at start, so a bundle assigned later would not change the text.
    if (shopBundle && costText) {
        costText->SetText(std::to_string(shopBundle->price));
    }
}

std::shared_ptr<ShopBundleItems> ShopBundleView::GetShopBundleCardByIndex(int index) const
{
    // Also null for a negative index or a card without a bundle, so a caller can walk up from 0
    // until it gets null.
    if (!shopBundle || index < 0 || index >= Count(shopBundle->shopBundleItems)) {
        return nullptr;
    }
    return At(shopBundle->shopBundleItems, index);
}

// A carousel of bundles

void ShopMenuBoxWithButton::Describe(Type<ShopMenuBoxWithButton>& type)
{
    // The card list, the listing, the dots and the current index are left out here: Init and
    // Refresh fill them at run time.
    type.Field("container", &ShopMenuBoxWithButton::container);
    type.Field("leftButton", &ShopMenuBoxWithButton::leftButton);
    type.Field("rightButton", &ShopMenuBoxWithButton::rightButton);
    type.Field("pageIndicatorsParentTransform", &ShopMenuBoxWithButton::pageIndicatorsParentTransform);
    type.Field("pageIndicatorPrefab", &ShopMenuBoxWithButton::pageIndicatorPrefab);
    type.Field("enabledPageIndicatorColor", &ShopMenuBoxWithButton::enabledPageIndicatorColor);
    type.Field("disabledPageIndicatorColor", &ShopMenuBoxWithButton::disabledPageIndicatorColor);
    type.Field("checkDBItems", &ShopMenuBoxWithButton::checkDBItems);
    type.Action("Button_GoNextSpecialBundle", &ShopMenuBoxWithButton::Button_GoNextSpecialBundle);
}

// Must run before Refresh and OpenBundle, which use shopView without a check.
void ShopMenuBoxWithButton::Init(Ref<ShopView> shop)
{
    shopView = shop;
    if (container) {
        specialShopBundle.clear();
        for (const Ref<Node>& child : container->Children()) {
            // Children without a card, or whose card has no bundle, are dropped here. That is what
            // lets Refresh and OpenBundle dereference shopBundle freely.
            if (const Ref<ShopBundleView> card = child->Find<ShopBundleView>(); card && card->shopBundle) {
                specialShopBundle.push_back(card);
            }
        }
    }
    for (const Ref<ShopBundleView>& card : specialShopBundle) {
        // The card is captured by value, so each button opens its own bundle whatever page is
        // current.
        card->GetClickButton()->OnClick.Add(*this, [this, card] { OpenBundle(card); });
    }
    if (leftButton) {
        leftButton->OnClick.Add(*this, [this] { Button_GoNextSpecialBundle(-1); });
    }
    if (rightButton) {
        rightButton->OnClick.Add(*this, [this] { Button_GoNextSpecialBundle(1); });
    }
}

// Needs the shop's purchase lists to be current, since it filters by them. It may run again at any
// time after Init: the old listing and dots go first.
void ShopMenuBoxWithButton::Refresh()
{
    m_listingSpecialBundle.clear();
    // The exchange empties the member before the dots are destroyed, so it is left with no
    // reference to a dead dot.
    for (const Ref<Image>& dot : std::exchange(clonedpageIndicator, {})) {
        if (dot) {
            dot->GetNode().Destroy();
        }
    }
    const Data::DBData& record = Record();
    // The three lists are spans over the shop's own vectors, not copies, so the shelf is good only
    // while those stay unchanged, here for the length of this call.
    const BundleShelf shelf{.checkDBItems = checkDBItems,
                            .onSale = shopView->dbShowBundleItems,
                            .boughtEver = shopView->specialShopCardBuy,
                            .boughtSeason = shopView->specialSeasonResetShopCardBuy,
                            .zoneTimes = record.ZoneTimes(),
                            .highestDungeonTimes = record.HighestDungeonTimes()};
    for (const Ref<ShopBundleView>& card : specialShopBundle) {
        // Each card is hidden first, offered or not; ShowPage at the end lights the one that is
        // current.
        card->GetNode().SetActive(false);
        if (!IsOffered(*card->shopBundle, shelf)) {
            continue;
        }
        m_listingSpecialBundle.push_back(card);
        // A dot is added right after its card, so dot i belongs to card i. Without a prefab or a
        // parent there are no dots, and the pages still work.
        if (pageIndicatorPrefab && pageIndicatorsParentTransform) {
            const Ref<Image> dot = Spawn(pageIndicatorPrefab, {.parent = pageIndicatorsParentTransform});
            dot->SetColor(disabledPageIndicatorColor);
            dot->GetNode().SetActive(true);
            clonedpageIndicator.push_back(dot);
        }
    }
    const int count = Count(m_listingSpecialBundle);
    SetShown({leftButton ? leftButton->GetNode() : Ref<Node>(), rightButton ? rightButton->GetNode() : Ref<Node>()},
             count > 1);
    GetNode().SetActive(count > 0);
    if (count == 0) {
        return;
    }
    // The index comes from the previous listing, which may have been longer: index 3 over a new
    // count of 2 goes back to 0. An index still in range is kept, though another bundle may now
    // stand there.
    if (m_currentShowingSpecialBundleIndex >= count) {
        m_currentShowingSpecialBundleIndex = 0;
    } else if (m_currentShowingSpecialBundleIndex < 0) {
        m_currentShowingSpecialBundleIndex = count - 1;
    }
    // A single page needs no dot. ShowPage copes with the emptied list.
    if (count == 1) {
        for (const Ref<Image>& dot : std::exchange(clonedpageIndicator, {})) {
            dot->GetNode().Destroy();
        }
    }
    ShowPage(true);
}

void ShopMenuBoxWithButton::Button_GoNextSpecialBundle(int addIndex)
{
    const int count = Count(m_listingSpecialBundle);
    if (count == 0) {
        return;
    }
    // ShowPage acts on the current index, so the old page must be hidden before the index moves.
    ShowPage(false);
    m_currentShowingSpecialBundleIndex = NextPage(m_currentShowingSpecialBundleIndex, addIndex, count);
    ShowPage(true);
}

// The listing must not be empty and the index must be in range; both callers return early on a
// count of zero. Dots may be fewer than pages, so they are checked apart.
void ShopMenuBoxWithButton::ShowPage(bool shown)
{
    const int page = m_currentShowingSpecialBundleIndex;
    At(m_listingSpecialBundle, page)->GetNode().SetActive(shown);
    if (page < Count(clonedpageIndicator)) {
        At(clonedpageIndicator, page)->SetColor(shown ? enabledPageIndicatorColor : disabledPageIndicatorColor);
    }
}

void ShopMenuBoxWithButton::OpenBundle(const Ref<ShopBundleView>& view) const
{
    const Ref<PickUpChestMenuView> dialog = GetTownView<PickUpChestMenuView>();
    const auto& lines = view->shopBundle->shopBundleItems;
    // Compares the kind of each line through its shared pointer, so no line may be null. The first
    // chest in the bundle is the one shown.
    const auto chest = std::ranges::find(lines, ShopCardEnum::treasure, &ShopBundleItems::shopCardEnum);
    if (chest != lines.end()) {
        dialog->SetShopChestView(*chest, view->shopBundle->price);
    }
    const Ref<Button> buy = dialog->gemButton;
    // The dialog is shared between bundles. Without the clear, one tap would also run the handler
    // of a bundle opened earlier.
    buy->OnClick.Clear();
    buy->OnClick.Add(*shopView, [shop = shopView, dialog, view] {
        dialog->CloseMenu();
        shop->StartPurchace(view);
    });
}

} // namespace ProjectVQ::UI
