#pragma once

#include "engine/scene/component.h"

#include <span>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::Data {
struct AbilityData;
struct AbilityInstance;
struct HeroAbilityData;
} // namespace ProjectVQ::Data

/// Whether the hero in the scene is this one.
bool IsHeroInPlay(int heroId);

/// Offers to play a hero, or says that it is already played: `playingMark` stands in for the use button then.
void ShowUseOrInPlay(const engine::Ref<engine::Button>& useButton, const engine::Ref<engine::Node>& playingMark,
                     int heroId);

/// One hero in the chooser: its picture, and the buttons to play it and to see its ranks.
class HeroCard : public engine::Component {
public:
    static void Describe(engine::Type<HeroCard>& type);

    int heroId = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Node> playingMark; ///< May be left out.
};

/// A rank-locked stat on the hero's detail panel: the points spent on it, or its lock.
class HeroPassiveCard : public engine::Component {
public:
    static void Describe(engine::Type<HeroPassiveCard>& type);

    void SetLock(bool on);
    /// At level 0.
    void SetAbilityData(const ProjectVQ::Data::AbilityData& ability);
    void SetAbilityData(const ProjectVQ::Data::AbilityInstance& spent);

private:
    void Show(const ProjectVQ::Data::AbilityData& ability, int level);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> attackName;
    engine::Ref<engine::Text> lv;
    engine::Ref<engine::Node> lockObj;
};

/// A hero's detail panel in the chooser: its rank, its hero cards against the next rank's cost, the rank-up, and the
/// stats that ranks open.
class HeroCardView : public engine::Component {
public:
    static void Describe(engine::Type<HeroCardView>& type);

    /// The chooser's cards show again when this panel closes.
    void Init();
    void SetHeroCardView(int heroId);
    const ProjectVQ::Data::HeroAbilityData& GetDataByID(int id);
    void UpgradeCard();
    engine::Task<> Upgrade(int id, int amount);

    int currentHeroId = 0;

private:
    void Close();

    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Node> playingMark; ///< May be left out.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> upgradeButton;
    std::vector<engine::Ref<HeroPassiveCard>> heroPassiveCards;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::Text> levelText;
    std::span<const ProjectVQ::Data::HeroAbilityData> heroAbilityDatas; ///< Read by `Init`.
    std::shared_ptr<const ProjectVQ::Data::HeroAbilityData> defaultData;
    std::vector<int> heroUnlockNeedCard; ///< What each rank-up costs, from the last fill.
    bool m_upgrading = false;
};
