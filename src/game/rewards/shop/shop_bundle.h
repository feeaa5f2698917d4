#pragma once

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/reflect/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/rewards/chests/chest_slot_box.h"

#include <span>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::UI {

class ShopView;

/// What one line of a bundle grants.
enum class ShopCardEnum { gem = 0, gold = 1, treasure = 2, weapon = 3, key = 4, hero = 100 };

} // namespace ProjectVQ::UI

template <>
inline constexpr int engine::kHighestEnumValue<ProjectVQ::UI::ShopCardEnum> = 100;

namespace ProjectVQ::UI {

/// One line of a bundle: so many gems, gold or keys, cards of an item, or a shop chest with its rate-ups.
struct ShopBundleItems : engine::Asset {
    static void Describe(engine::Type<ShopBundleItems>& type);

    ShopCardEnum shopCardEnum = ShopCardEnum::gem;
    int amount = 0;
    std::string cardName; ///< Its name's term, after "Shop/".
    int ID = 0;           ///< A shop chest's row, or an item's.
    engine::Sprite itemSprite;
    PickUps pickUps; ///< A chest's rate-ups.
};

/// A special offer of the shop: several grants for one gem price, perhaps once only, perhaps once a season, for
/// players who have come far enough.
struct ShopBundle : engine::Asset {
    static void Describe(engine::Type<ShopBundle>& type);

    int price = 0;         ///< Gems.
    std::string productID; ///< Its key in the purchase records and in the list of bundles on sale.
    bool onlyOne = false;
    bool seasonReset = false;                                      ///< The once-only limit counts per season.
    int passDungeonTimes = 0;                                      ///< The least progress counter to be offered.
    int passHighestDungeonTimes = 0;                               ///< The least highest floor.
    std::vector<std::shared_ptr<ShopBundleItems>> shopBundleItems; ///< In the order they are granted.
};

/// What decides whether a bundle is offered.
struct BundleShelf {
    bool checkDBItems = false;               ///< Only bundles on the list on sale.
    std::span<const std::string> onSale;     ///< Product ids.
    std::span<const std::string> boughtEver; ///< Product ids.
    std::span<const std::string> boughtSeason;
    int zoneTimes = 0;
    int highestDungeonTimes = 0;
};

bool IsOffered(const ShopBundle& bundle, const BundleShelf& shelf);

/// The page that a carousel of `count` pages shows after moving `step` from `page`, round the ends.
int NextPage(int page, int step, int count);

/// The card of one bundle, with its price.
class ShopBundleView : public engine::Component {
public:
    static void Describe(engine::Type<ShopBundleView>& type);

    engine::Ref<engine::Button> GetClickButton() const { return clickButton; }
    /// Null past the last line.
    std::shared_ptr<ShopBundleItems> GetShopBundleCardByIndex(int index) const;

    std::shared_ptr<ShopBundle> shopBundle;

private:
    void OnStart() override;

    engine::Ref<engine::Button> clickButton;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> crossText; ///< A second price, which gem bundles leave alone.
};

/// A carousel of bundles: one shows at a time, with arrows and a dot for each page.
class ShopMenuBoxWithButton : public engine::Component {
public:
    static void Describe(engine::Type<ShopMenuBoxWithButton>& type);

    void Init(engine::Ref<ShopView> shop);
    /// Lists anew the bundles that are offered now, and keeps the page.
    void Refresh();
    void Button_GoNextSpecialBundle(int addIndex);

private:
    void OpenBundle(const engine::Ref<ShopBundleView>& view) const;
    void ShowPage(bool shown);

    engine::Ref<engine::Node> container;
    std::vector<engine::Ref<ShopBundleView>> specialShopBundle;
    std::vector<engine::Ref<ShopBundleView>> m_listingSpecialBundle;
    int m_currentShowingSpecialBundleIndex = 0;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Node> pageIndicatorsParentTransform;
    engine::Ref<engine::Image> pageIndicatorPrefab;
    engine::Color enabledPageIndicatorColor{1, 1, 1, 1};
    engine::Color disabledPageIndicatorColor{1, 1, 1, 0.4F};
    std::vector<engine::Ref<engine::Image>> clonedpageIndicator;
    engine::Ref<ShopView> shopView;
    bool checkDBItems = false;
};

/// Declared shapes of a bundle's lines that nothing fills.
struct ShopCardContain {
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Image> itemIcon;
    ShopCardEnum shopCardEnum = ShopCardEnum::gem;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Text> name;
    int IDForTreasure = 0;
};

struct SpecialShopCardContain {
    std::string productID;
    engine::Ref<engine::Node> shopCard;
    engine::Ref<engine::Text> priceText;
    std::vector<ShopCardContain> shopCardContains;
};

} // namespace ProjectVQ::UI
