#pragma once

#include "engine/reflect/asset.h"
#include "game/core/data/reward_tables.h"
#include "game/core/framework/scene_roots.h"
#include "game/monetization/advertisement_manager.h"
#include "game/rewards/battle_pass/battle_pass_season.h"
#include "game/rewards/shop/roulette_rules.h"
#include "game/rewards/shop/shop_cards.h"

#include <cstdint>
#include <map>

class CoinBurst;

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::UI {

/// The prize table of the wheel.
struct RouletteReward : engine::Asset {
    static void Describe(engine::Type<RouletteReward>& type);

    std::vector<Roulette::RouletteItem> rouletteItems;
};

/// One of the wheel's six prizes.
class RoulettePrize : public engine::Component {
public:
    static void Describe(engine::Type<RoulettePrize>& type);

    void SetIcon(const engine::Sprite& sprite);
    void SetName(std::string_view text);
    /// Blank for none.
    void SetAmount(int amount);

private:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> amount;
};

/// The town's prize wheel: a free spin a day and one more for an ad. Its six prizes are kept until the next spin.
class RouletteView : public Pellorin::GameCore::UI::UIRoot {
public:
    /// One way to spin, and the controls that show whether it is there.
    struct AdButtonSetting {
        static void Describe(engine::Type<AdButtonSetting>& type);

        engine::Ref<engine::Node> adButton;
        engine::Ref<engine::Text> timeText;
        engine::Ref<engine::Node> closeWhenTimeTextAppear;
        std::int64_t lastTime = 0;   ///< When the spin was last taken, in server seconds.
        std::int64_t remainTime = 0; ///< 1 while it may be taken.
    };

    static void Describe(engine::Type<RouletteView>& type);

    void Initial() override;

    /// Draws a new set when `newReward` is set or none is kept.
    void SetReward(bool newReward);
    engine::Task<> RefreshAdChestTimer(bool refreshSerevrTime);
    static void SetChestAdButton(std::int64_t curServer, std::int64_t needTime, AdButtonSetting& adButtonSetting);
    void RouletteRotateEnd();
    engine::Task<> GetReward(std::shared_ptr<BattlePassBaseReward> battlePassBaseReward);
    engine::Task<> FlyDo(int amount, FlyCurrency flyCurrency);

    const Data::EquipmentData* GetEquip(std::string_view name) const;
    static const Data::BattlePassChestData* GetBattlePassChestDataByID(int id);

    void TradeWithFree();
    void ShowAdSpin();
    engine::Task<> TradeWithAd();
    void OnAdFail(SARVIKMonetization::Advertisement::AdvertisementManager::FailType failType);
    void Stop();
    void Close();

    AdButtonSetting freeButtonSetting;
    AdButtonSetting adButtonSetting;
    std::int64_t lastServerTime = 0; ///< Server seconds, counted on while it shows; 0 until they are read.

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnFocusChanged(bool focused) override;
    engine::Task<> UpdateServerTime();
    void StartSpin(int lowestSpeed);
    void ShowPrize(int slot, const BattlePassBaseReward& reward);
    engine::Task<> GrantEquipment(BPWeapon cards);
    static engine::Task<> OpenChest(int id);

    std::vector<const Data::EquipmentData*> m_allEquipmentDatas;
    std::map<int, int> equipLevelMinLevel; ///< By rarity: the level at which a won item starts.
    std::vector<const Data::BattlePassChestData*> battlePassChestDatas;
    engine::Ref<CoinBurst> DiamondFly;
    engine::Ref<CoinBurst> GoldFly;
    engine::Ref<CoinBurst> KeyFly;
    std::shared_ptr<RouletteReward> rouletteReward;
    std::vector<engine::Ref<RoulettePrize>> roulettePrizes;
    engine::Ref<engine::Node> rotateObj;
    int speed = 0; ///< Degrees a physics step.
    bool startRotate = false;
    bool canStop = false;
    float time = 3; ///< Seconds of spinning before it may be stopped.
    float currentTime = 0;
    engine::Ref<engine::Text> waitingText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::Button> StopButton;
    std::vector<std::shared_ptr<BattlePassBaseReward>> battlePassRewards; ///< By slot.
    bool m_isReloadTimer = false;
    float m_timer = 0;
};

} // namespace ProjectVQ::UI
