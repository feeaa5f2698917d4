/*
 * Switches the played hero in town by swapping it with a statue. Entering the trigger opens the
 * chooser and leaving closes it. `ChangeHero` does the visible swap at once and leaves
 * `SaveHeroChangeState` to finish the record and the new hero's stats across its awaits. The
 * entries in `heroResetDatas` are found by the id of their hero template, and each pairs that
 * template with its statue.
 */
#include "game/progression/heroes/hero_reset_point.h"

#include "engine/physics/collider.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/combat/characters/hero.h"
#include "game/core/startup/game_mananger.h"
#include "game/progression/heroes/choose_heroes_view.h"
#include "game/progression/heroes/experience_bar.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town_ui_container.h"

ENGINE_REGISTER(HeroResetPoint);

using namespace engine;
using namespace ProjectVQ;

namespace {

void ReplaceHero(const Ref<Hero>& heroTemplate)
{
    Hero& old = *Hero::Instance;
    // The target can outlive the hero that aimed at it, so its ring is put out before the old hero
    // goes.
    if (old.target && old.target->targetRing) {
        old.target->targetRing->SetActive(false);
    }
    old.GetNode().Destroy();
    Spawn(heroTemplate, {.position = old.GetNode().Position()})->ChangeInstanceToThis();
}

} // namespace

void HeroResetData::Describe(Type<HeroResetData>& type)
{
    type.Field("instanceHero", &HeroResetData::instanceHero);
    type.Field("townPrefab", &HeroResetData::townPrefab);
}

int HeroResetData::HeroID() const
{
    return instanceHero->dataSourceID;
}

void HeroResetPoint::Describe(Type<HeroResetPoint>& type)
{
    type.Field("heroResetDatas", &HeroResetPoint::heroResetDatas);
}

void HeroResetPoint::ChangeHero(int currentId, int changeId)
{
    if (currentId == changeId) {
        return;
    }
    // Both entries are looked up before anything changes, so an unknown id throws with the scene
    // still untouched.
    const HeroResetData& current = EntryOf(currentId);
    const HeroResetData& chosen = EntryOf(changeId);
    ReplaceHero(chosen.instanceHero);
    // The bar must not show the replaced hero while the switch is being saved. A hero never played starts afresh.
    if (const auto bar = GetView<ExperienceBar>()) {
        const auto* record = Hero::Instance->HeroLevelDataCache();
        bar->Show(record ? record->Level : 1, record ? record->Exp : 0);
    }

    // Playing hero 1 and choosing 2 hides statue 2 and stands statue 1 in its spot. `SaveTownData`
    // follows because it is handed the entries and must see the new layout.
    chosen.townPrefab->SetActive(false);
    current.townPrefab->SetActive(true);
    current.townPrefab->SetPosition(chosen.townPrefab->Position());
    ChooseHeroesView::SaveTownData(heroResetDatas);
    SaveHeroChangeState(changeId);
}

void HeroResetPoint::ResetHeroResetDatas(std::span<const ChooseHeroTownData> layout)
{
    for (const ChooseHeroTownData& kept : layout) {
        Node& statue = *EntryOf(kept.id).townPrefab;
        statue.SetActive(kept.isActive);
        statue.SetPosition(kept.position);
    }
}

namespace {

/// While the town is still being built its views may not be there yet; the hero then has to step out and in again.
bool CanChoose(const Collider& other)
{
    return other.GetNode().HasTag("Player") && GetTownView<ChooseHeroesView>();
}

} // namespace

void HeroResetPoint::OnTriggerEnter(Collider& other)
{
    if (CanChoose(other)) {
        MenuManager::instance->SetChooseHeroView(true);
    }
}

void HeroResetPoint::OnTriggerExit(Collider& other)
{
    if (CanChoose(other)) {
        MenuManager::instance->SetChooseHeroView(false);
    }
}

const HeroResetData& HeroResetPoint::EntryOf(int heroId) const
{
    const auto entry = std::ranges::find(heroResetDatas, heroId, &HeroResetData::HeroID);
    if (entry == heroResetDatas.end()) {
        throw Error("the town has no hero {} to switch to or from", heroId);
    }
    return *entry;
}

Task<> HeroResetPoint::SaveHeroChangeState(int heroId)
{
    const std::string mode = GameMananger::Instance().Mode();
    const std::string key = Data::HeroKey{heroId, mode}.Text();
    // Records are kept per hero and mode. A missing one is added before the reload, so that the
    // cached records can hold it when its key becomes the current one.
    if (!Record().GetHeroLevelCopyData(heroId, mode)) {
        co_await DBModifier::HeroLevelDataModifier::AddCharacter(key);
    }
    co_await Record().ReloadHeroLevelData();
    co_await DBModifier::HeroLevelDataModifier::SetCurrentHeroID(key);
    Hero::Instance->ResetPartsWithCurrentHeroInstance();
    Hero::Instance->AddExperience(0);
}
