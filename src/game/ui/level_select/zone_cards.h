#pragma once

#include "engine/scene/component.h"

// The level select of zone cards, which came before the acts.

struct Difficulty;
struct QuestSettingCollection;
struct Zone;

namespace engine {
class Image;
class Text;
} // namespace engine

class LevelSelectView_ZoneCard : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectView_ZoneCard>& type);

    /// Without a zone the card hides.
    void SetUp(std::shared_ptr<Zone> zone);
    void Button_Select() const { OnSelected.Raise(m_referenceSetting); }

    engine::Event<std::shared_ptr<Zone>> OnSelected;

private:
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Image> m_bgImage;
    std::vector<engine::Ref<engine::Text>> m_achievementTexts;
    engine::Ref<engine::Image> m_modeIcon;
    engine::Ref<engine::Text> m_modeTypeText;
    std::vector<engine::Ref<engine::Image>> m_starImages;
    engine::Ref<engine::Text> m_scoreText;
    std::shared_ptr<Zone> m_referenceSetting;
};

class LevelSelectView_Page : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectView_Page>& type);

    /// A chapter: one card for each zone, each harder than the last.
    void SetUp(const std::shared_ptr<QuestSettingCollection>& questSetting, int index);
    /// A single card, for the zone that the player's progress leads to.
    void SetUp(const QuestSettingCollection& questSetting);
    void AutoClick() const;

    engine::Event<std::shared_ptr<Zone>> OnSelected;

private:
    void OnWake() override;

    std::vector<engine::Ref<LevelSelectView_ZoneCard>> m_zoneCards;
    engine::Ref<engine::Text> m_monsterLevelText;
    engine::Ref<engine::Text> m_chapterText;
    engine::Ref<engine::Text> m_goldBounsText;
    engine::Ref<engine::Text> m_expBounsText;
};
