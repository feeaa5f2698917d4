/*
 * Lets the hero open a dungeon chest through the context button while standing in its trigger.
 * Entering offers the button and leaving withdraws it; pressing marks the chest opened, drops its
 * contents and then plays the shared opening effects. The tutorial chest changes only what falls
 * out: it compares two fixed runes with those the player owns and drops the missing ones.
 */
#include "game/dungeon/interactables/key_chest.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/data/rune_data.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/loot/item_drop_system.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr int kLeastTreasureRolls = 3;
constexpr int kMostTreasureRolls = 4;

/// Where the tutorial's runes land, in metres from the chest: to either side, and a little in front.
constexpr float kRuneSideways = 1;
constexpr float kRuneNearest = 1;
constexpr float kRuneFarthest = 1.5F;

constexpr int kLessonRarity = 3;

// One ability of a lesson rune: which it is, where it sits on the rune and its rolled value.
struct LessonCell {
    int abilityId;
    Data::CoordinateData offset;
    float roll;
};

// Each call makes a new rune with its own UID, so lesson runes cannot be recognised by UID and
// SameCells looks at their layout instead.
std::shared_ptr<Data::RuneData> LessonRune(std::initializer_list<LessonCell> cells)
{
    auto rune = std::make_shared<Data::RuneData>();
    rune->UID = NewGuid();
    rune->RaritySettingID = kLessonRarity;
    rune->Level = 1;
    rune->Mode = "Normal";
    for (const LessonCell& cell : cells) {
        auto ability = std::make_shared<Data::AbilityInstance>();
        ability->AbilitySourceID = cell.abilityId;
        ability->InstancePersent = cell.roll;
        ability->Mutiply = 1;
        ability->Level = 1;
        // The position is stored twice, as text and as a value, and the two must agree: an offset
        // of -1, 1 is written as {"X":-1,"Y":1}. Doubled braces in the format stand for single
        // ones.
        ability->Coordinate = fmt::format(R"({{"X":{},"Y":{}}})", cell.offset.X, cell.offset.Y);
        ability->CoordinateData = cell.offset;
        rune->AbilityInstance.push_back(std::move(ability));
    }
    return rune;
}

// Compares rarity, then abilities and positions in order. UID, level and rolled values are
// ignored, so a lesson rune still matches after those change. Runes with different numbers of
// cells never match.
bool SameCells(const Data::RuneData& a, const Data::RuneData& b)
{
    const auto sameCell = [](const auto& x, const auto& y) {
        return x->AbilitySourceID == y->AbilitySourceID && x->CoordinateData == y->CoordinateData;
    };
    return a.RaritySettingID == b.RaritySettingID && std::ranges::equal(a.AbilityInstance, b.AbilityInstance, sameCell);
}

const TutorialKeyChest::Runes& OwnedRunes()
{
    return GameMananger::Instance().Equiper->info->AllRunes;
}

} // namespace

ENGINE_REGISTER(KeyChest);
ENGINE_REGISTER(TutorialKeyChest);

void KeyChest::Describe(Type<KeyChest>& type)
{
    type.Extends<ChestController>();
    type.Field("interactHintObject", &KeyChest::interactHintObject);
}

// The state is set first, so that walking in again no longer offers the button.
void KeyChest::ButtonPress()
{
    chestState = ChestState::opened;
    // The upper bound is exclusive, hence the + 1: Int(3, 5) gives 3 or 4. It is drawn once,
    // before the loop counts down.
    for (int left = Random().Int(kLeastTreasureRolls, kMostTreasureRolls + 1); left > 0; --left) {
        ItemDropSystem::Instance->Drop(SourceType::treasure, GetNode().Position(), 1, 1);
    }
    ShowOpened();
}

void KeyChest::ShowOpened()
{
    chestContainer->animator->Play(anim_Open);
    chestContainer->openPFX->Play();
    chestContainer->glowFX->Stop();
    interactHintObject->SetActive(false);
    SkillButtonViewManager::instance->HideInteractButton();
}

void KeyChest::OnTriggerEnter(Collider& other)
{
    if (chestState != ChestState::closed || !other.GetNode().HasTag("Player")) {
        return;
    }
    // The button may outlast the chest, so the callback is bound to the chest's life. The last
    // argument names the chest as owner, and OnTriggerExit hands back the same one.
    SkillButtonViewManager::instance->ShowInteractButton(IfAlive(*this, [this] { ButtonPress(); }),
                                                         SkillButtonViewManager::InteractType::Chest, this);
    interactHintObject->SetActive(true);
}

void KeyChest::OnTriggerExit(Collider& other)
{
    // Only the hero's leaving: loot or a foe passing by must not take the button away.
    if (!other.GetNode().HasTag("Player")) {
        return;
    }
    SkillButtonViewManager::instance->HideInteractButtonOf(*this);
    interactHintObject->SetActive(false);
}

void TutorialKeyChest::Describe(Type<TutorialKeyChest>& type)
{
    type.Extends<KeyChest>();
}

void TutorialKeyChest::ButtonPress()
{
    chestState = ChestState::opened;
    // Worked out against the bag before anything drops. A player who holds one of the two runes
    // gets just the other.
    Runes runes = MissingLessonRunes(OwnedRunes());
    const bool nothingToPickUp = runes.empty();
    for (std::shared_ptr<Data::RuneData>& rune : runes) {
        const Vec3 spot{Random().Float(-kRuneSideways, kRuneSideways), 0, Random().Float(kRuneNearest, kRuneFarthest)};
        ItemDropSystem::Instance->DropSpecificRune(GetNode().Position() + spot, std::move(rune));
    }
    ShowOpened();
    if (nothingToPickUp) {
        // Taken in an earlier start of the lesson: the runes wait in the bag, so the lesson goes on to the rune screen.
        TutorialManager::instance->ShowOpenRuneViewTutorial();
    }
}

// Starts from a fresh pair and strikes out those with a match in `owned`, skipping null entries.
// The two have three cells and two, so one can never stand in for the other.
TutorialKeyChest::Runes TutorialKeyChest::MissingLessonRunes(const Runes& owned)
{
    Runes missing = LessonRunes();
    std::erase_if(missing, [&owned](const auto& lesson) {
        return std::ranges::any_of(owned, [&lesson](const auto& rune) { return rune && SameCells(*lesson, *rune); });
    });
    return missing;
}

bool TutorialKeyChest::OwnsLessonRunes()
{
    return MissingLessonRunes(OwnedRunes()).empty();
}

// These layouts are also what marks a rune as a lesson rune. If a cell's ability, position or
// order is changed, copies already in a player's bag no longer match and the chest gives the runes
// again.
TutorialKeyChest::Runes TutorialKeyChest::LessonRunes()
{
    constexpr float kHalf = 0.5F;
    constexpr float kThird = 0.34F;
    return {
        LessonRune({{1, {0, 0}, kHalf}, {102, {-1, 1}, kThird}, {5, {0, 1}, kHalf}}),
        LessonRune({{1, {0, 0}, kHalf}, {102, {1, 0}, kThird}}),
    };
}

} // namespace ProjectVQ
