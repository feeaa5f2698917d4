/*
 * Fills cards with zones and passes the chosen zone on to the page's listeners. The page scales a
 * zone by its place in a chapter or by the player's progress, then hands it to a card, which keeps
 * a shared pointer and raises it when selected; the page raises it again as its own event. Scaling
 * writes into the shared Zone itself, so whoever receives the selected zone finds the scaled
 * values in it.
 */
#include "game/ui/level_select/zone_cards.h"

#include "engine/base/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/levels/zone_records.h"

using namespace engine;

namespace {

/// Makes a zone as hard and as rewarding as it is so many steps into the game.
void Scale(Zone& zone, const Difficulty& difficulty, int steps)
{
    // Each value starts from 100 and not from what the zone held, so scaling twice does not
    // compound. At 20 percent a step, step 0 gives 100 and step 3 gives 160.
    zone.LevelBase = 100 + steps * difficulty.zoneEnemyLevelMultiPercent;
    zone.ExpBase = 100 + steps * difficulty.bonusZoneExpPercent;
    zone.GoldBase = 100 + steps * difficulty.bonusZoneGoldPercent;
}

} // namespace

ENGINE_REGISTER(LevelSelectView_ZoneCard);

void LevelSelectView_ZoneCard::Describe(Type<LevelSelectView_ZoneCard>& type)
{
    using Self = LevelSelectView_ZoneCard;
    type.Field("titleText", &Self::m_titleText);
    type.Field("bgImage", &Self::m_bgImage);
    type.Field("achievementTexts", &Self::m_achievementTexts);
    type.Field("modeIcon", &Self::m_modeIcon);
    type.Field("modeTypeText", &Self::m_modeTypeText);
    type.Field("starImages", &Self::m_starImages);
    type.Field("scoreText", &Self::m_scoreText);
    type.Action("Button_Select", &Self::Button_Select);
}

void LevelSelectView_ZoneCard::SetUp(std::shared_ptr<Zone> zone)
{
    // Stored before the test, so a card given no zone also lets go of its former one.
    m_referenceSetting = std::move(zone);
    if (!m_referenceSetting) {
        Log::Error("m_referenceSetting == null");
        GetNode().SetActive(false);
        return;
    }
    const Zone& shown = *m_referenceSetting;
    m_titleText->SetText(shown.questName);
    m_bgImage->SetSprite(shown.zoneSprite);
    // The card has a fixed number of lines. With 3 lines and 2 achievements the third is hidden;
    // with 4 achievements the last is not shown.
    for (int index = 0; index < Count(m_achievementTexts); ++index) {
        const bool exists = index < Count(shown.achievementSettings);
        Text& line = *m_achievementTexts[index];
        line.GetNode().SetActive(exists);
        if (exists) {
            line.SetText(fmt::format("{}{}", shown.achievementPrefix, shown.achievementSettings[index]));
        }
    }
    m_modeIcon->SetSprite(shown.questNameIcon);
    m_modeTypeText->SetText(Locale::Translate("Doungeon"));
    Log::Info("[TODO] m_modeTypeText.text = Doungeon;");
}

ENGINE_REGISTER(LevelSelectView_Page);

void LevelSelectView_Page::Describe(Type<LevelSelectView_Page>& type)
{
    using Self = LevelSelectView_Page;
    type.Field("zoneCards", &Self::m_zoneCards);
    type.Field("monsterLevelText", &Self::m_monsterLevelText);
    type.Field("chapterText", &Self::m_chapterText);
    type.Field("goldBounsText", &Self::m_goldBounsText);
    type.Field("expBounsText", &Self::m_expBounsText);
}

void LevelSelectView_Page::OnWake()
{
    for (const Ref<LevelSelectView_ZoneCard>& card : m_zoneCards) {
        // Inside the lambda OnSelected is the page's event, not the card's, so listeners need to
        // know the page alone.
        card->OnSelected.Add(*this, [this](std::shared_ptr<Zone> zone) { OnSelected.Raise(std::move(zone)); });
    }
}

void LevelSelectView_Page::SetUp(const std::shared_ptr<QuestSettingCollection>& questSetting, int index)
{
    for (int place = 0; place < Count(m_zoneCards); ++place) {
        // The tests depend on their order: the collection may be null, shorter than the row of
        // cards, or hold an empty place, and each test guards the one after it.
        const bool hasZone = questSetting && place < Count(questSetting->settings) && questSetting->settings[place];
        if (hasZone) {
            // The place is the number of steps, so the first card stays at 100 percent.
            Scale(*questSetting->settings[place], questSetting->difficulty, place);
            m_zoneCards[place]->SetUp(questSetting->settings[place]);
        }
        m_zoneCards[place]->GetNode().SetActive(hasZone);
    }
    m_chapterText->SetText(Locale::Format("Chapter {}", index + 1));
    // Without a collection the chapter is still named, and the other three texts stay as they
    // were.
    if (questSetting) {
        const Difficulty& difficulty = questSetting->difficulty;
        m_monsterLevelText->SetText(Locale::Format("Monster Level {}", difficulty.zoneEnemyLevelMultiPercent + 1));
        m_goldBounsText->SetText(Locale::Format("{}% Extra Gold", difficulty.bonusZoneGoldPercent + 100));
        m_expBounsText->SetText(Locale::Format("{}% Extra EXP", difficulty.bonusZoneExpPercent + 100));
    }
}

void LevelSelectView_Page::SetUp(const QuestSettingCollection& questSetting)
{
    // Starts at 1, as card 0 is the one filled below.
    for (int place = 1; place < Count(m_zoneCards); ++place) {
        m_zoneCards[place]->GetNode().SetActive(false);
    }
    const int cleared = DungeonManager::instance->doneDungeonTimes;
    // The zones come round again: with 5 of them and 12 dungeons done the index is 2, while Scale
    // still counts 12 steps. An empty list must not reach the remainder, which would divide by
    // zero.
    const std::shared_ptr<Zone> zone =
        questSetting.settings.empty() ? nullptr : questSetting.settings[cleared % Count(questSetting.settings)];
    if (zone) {
        Scale(*zone, questSetting.difficulty, cleared);
    }
    // A null zone is passed on as well; the card then hides itself.
    At(m_zoneCards, 0)->SetUp(zone);
}

void LevelSelectView_Page::AutoClick() const
{
    // Goes through the card's button, as a tap would, so the card's node needs a Button.
    At(m_zoneCards, 0)->GetNode().Get<Button>().Click();
}
