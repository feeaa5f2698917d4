#pragma once

#include "game/core/data/reward_tables.h"
#include "game/rewards/shop/shop_bundle.h"
#include "game/rewards/shop/shop_cards.h"
#include "game/ui/town/town_ui.h"

#include <cstdint>
#include <map>
#include <span>

class CoinBurst;

namespace engine {
class Text;
}

namespace ProjectVQ::UI {

class ShopBundleView;
struct ShopBundleItems;
class CollectItemView;
class ShopMenuBoxWithButton;

/// The town's shop: chests for gems or, now and then, for an ad; gems traded for gold and keys; bundles of several
/// grants for one price. It keeps its own count of the server clock, against which the ad offers cool down.
class ShopView : public TownUI {
public:
    /// One ad offer and the controls that show its state.
    struct AdButtonSetting {
        static void Describe(engine::Type<AdButtonSetting>& type);

        engine::Ref<engine::Node> adButton;
        engine::Ref<engine::Text> timeText;
        engine::Ref<engine::Node> orginGemButtonRoot; ///< The gem price, shown while the ad cools down.
        std::int64_t lastTime = 0;                    ///< As stored: when the offer was last taken, in server seconds.
        std::int64_t remainTime = 0;                  ///< 1 while it is available; for the trades, the ad trades left.
    };

    static void Describe(engine::Type<ShopView>& type);

    void Initial() override;
    void Open() override;
    /// Takes the trade dialog along, which the back key would otherwise leave over the town.
    void Close() override;
    void CloseViaMenuManager() override;
    void Button_Close();

    /// Reads the ad times and the clock anew first when `refreshSerevrTime` is set. A call during a reload is dropped.
    engine::Task<> RefreshAdChestTimer(bool refreshSerevrTime);
    /// Whether shop chest `index` may be opened by an ad now.
    bool CheckEnableAdButton(int index) const;
    static void SetChestAdButton(std::int64_t curServer, std::int64_t needTime, AdButtonSetting& adButtonSetting);

    static const Data::ShopChestData* GetShopChestDataByID(int id);
    static const Data::EquipmentData* GetEquipmentDataByID(int id);

    /// Shows again, in each carousel, the bundles that are offered now.
    void RefreshSpecialCard();
    engine::Task<> InitAndRefreshSpecialCard();
    /// Reads which bundles are on sale.
    engine::Task<> InitGameDataShopBundleList();
    /// Buys a bundle with gems, when the player has enough, and grants it.
    engine::Task<> StartPurchace(engine::Ref<ShopBundleView> shopBundleView);
    engine::Task<> StartBuySpecial(engine::Ref<ShopBundleView> shopBundleView);
    /// Grants a paid bundle's lines and queues what the reward pop-up shows of them.
    engine::Task<> AddSpecialShopCardContain(engine::Ref<ShopBundleView> shopBundleView);
    /// The burst of a bundle's currency, from where its card stands. The currency was added already.
    void FlyDo(int amount, engine::Vec3 position, FlyCurrency flyCurrency) const;

    /// Bursts on the card of the chest that was just opened, if there is one.
    void PlayCoinBurst() const;
    /// Bursts on the trade card tapped last.
    void PlayCurrentGoldCoinBurst(CurrecnyType currencyType) const;

    std::int64_t lastServerTime = 0; ///< Server seconds, counted on with the game's time; 0 until they are read.
    AdButtonSetting magicChestAdButtonSetting;
    AdButtonSetting evilChestAdButtonSetting;
    AdButtonSetting goldAdButtonSetting;
    AdButtonSetting keyAdButtonSetting;
    engine::Ref<CoinBurst> currentCoinBurst;
    std::map<int, int> equipLevelMinLevel; ///< By rarity: the level at which a new item starts.

    std::vector<std::string> dbShowBundleItems;             ///< The product ids of the bundles on sale.
    bool loadDone = false;                                  ///< They have been read.
    std::vector<std::string> specialShopCardBuy;            ///< Every bundle ever bought.
    std::vector<std::string> specialSeasonResetShopCardBuy; ///< Those bought this season.

private:
    void CountClock();
    void OnFocusChanged(bool focused) override;
    engine::Task<> UpdateServerTime();
    engine::Task<> OpenAfterReload();
    void QueueLine(CollectItemView& popUp, const std::shared_ptr<ShopBundleItems>& line, engine::Vec3 position);
    engine::Task<bool> GrantLine(std::shared_ptr<ShopBundleItems> line);
    void BindCarousels();

    void AimBursts() const;
    void BindChestCards();
    void BindTradeCards(CurrecnyType type);
    void ShowTradeBadge(AdButtonSetting& setting, const engine::Ref<engine::Text>& hintText);

    std::vector<engine::Ref<ShopCard>> treasureButtons;
    engine::Ref<engine::Node> goldContainer;
    std::vector<engine::Ref<CurrencyCard>> goldCards;
    std::vector<GemToAnyCurrency> gemToGold;
    engine::Ref<engine::Node> keyContainer;
    std::vector<engine::Ref<CurrencyCard>> keyCards;
    std::vector<GemToAnyCurrency> gemToKey;
    int currentTapCurrencyIndex = 0;
    engine::Ref<engine::Text> goldAdButtonHintText; ///< Its parent is the badge.
    engine::Ref<engine::Text> keyAdButtonHintText;
    std::span<const Data::ShopChestData> shopChestDatas;
    std::span<const Data::EquipmentData> equipmentDatas;
    engine::Ref<engine::Node> shopMenuBoxWithButtonContainer;
    std::vector<engine::Ref<ShopMenuBoxWithButton>> shopMenuBoxWithButtons;
    engine::Ref<engine::Node> specialGameObject;
    engine::Ref<CoinBurst> DiamondFly;
    engine::Ref<CoinBurst> GoldFly;
    engine::Ref<CoinBurst> KeyFly;
    bool m_isBuying = false; ///< A bundle is being paid for, and takes no second tap.
    bool m_isReloadTimer = false;
};

} // namespace ProjectVQ::UI
