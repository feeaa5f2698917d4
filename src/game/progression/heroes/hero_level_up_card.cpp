/*
 * Spends a hero's stat points one card at a time and saves the result after a delay. The buttons
 * and the stick all end in `Step`, which edits the hero's cached level record in memory.
 * `AfterStep` then refreshes the hero's stats and the view, whose event makes the cards redraw,
 * and starts the write timer. `OnUpdate` runs that timer down, and `WriteEntry` sends the entry's
 * level as it stands by then. `abilityID` ties a card to its entry, and `LevelUpView` sets it
 * before the cards redraw.
 */
#include "game/progression/heroes/hero_level_up_card.h"

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/stick.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/rune_data.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/heroes/level_up_view.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::Data::AbilityData;
using ProjectVQ::Data::AbilityInstance;

namespace {

const Color kWhiteIcon{1, 1, 1, 1};
const Color kGreyIcon{0.45F, 0.45F, 0.5F, 1};
const Color kEnabledFrame = *Color::Parse("#4F4F4F");
/// Seconds a step takes at the stick's centre, before a card's `speed`.
constexpr float kSlowestStep = 1.1F;
/// The defence that halves damage has this square root.
constexpr float kHalvingDefenseRoot = 25;

// Points into the hero's cache, so steps change it in place. It is null while no hero is in the
// scene, which callers test before use.
ProjectVQ::Data::DBData::HeroLevelData* LevelRecord()
{
    return Hero::Instance ? Hero::Instance->HeroLevelDataCache() : nullptr;
}

int RemainingPoints()
{
    const auto* record = LevelRecord();
    return record ? record->GetRemainingStatsPoint() : 0;
}

/// How a stat reads in a card's description: defence as the share of damage it takes away.
std::string StatText(const CombatUnit& unit, const std::string& tag)
{
    const float value = static_cast<float>(unit.GetValue(tag));
    if (tag == "Defense") {
        // Negative defence counts as 0, since its root would not be a number. A defence of 10000
        // has the root 100 and gives 100 / 125 * 100, shown as 80.0.
        const float root = std::sqrt(std::max(value, 0.0F));
        return FormatNumber(root / (root + kHalvingDefenseRoot) * 100, "0.0");
    }
    return fmt::format("{}", Truncate(value));
}

// The key is taken by value because `WriteEntry` does not wait for this task, and the card's own
// string may change or go away before it ends. Level 0 removes the stored ability instead of
// keeping an entry with nothing spent.
Task<> WriteLevel(std::string heroKey, int abilityID, int level)
{
    if (level != 0) {
        co_await DBModifier::HeroLevelDataModifier::SetAbilityLevel(heroKey, abilityID, level);
    } else {
        co_await DBModifier::HeroLevelDataModifier::RemoveAbility(heroKey, abilityID);
    }
    // The cached records must hold what was written, for whatever reads them afresh.
    co_await Record().ReloadHeroLevelData();
}

} // namespace

ENGINE_REGISTER(HeroLevelUpCard);

void HeroLevelUpCard::Describe(Type<HeroLevelUpCard>& type)
{
    using Self = HeroLevelUpCard;
    type.Field("abilityID", &Self::abilityID);
    type.Field("title", &Self::title);
    type.Field("amount", &Self::amount);
    type.Field("description", &Self::description);
    type.Field("icon", &Self::icon);
    type.Field("frame", &Self::frame);
    type.Field("cardBase", &Self::cardBase);
    type.Field("cardBaseGrey", &Self::cardBaseGrey);
    type.Field("disabledFrameColor", &Self::disabledFrameColor);
    type.Field("enabledFrameColor", &Self::enabledFrameColor);
    type.Field("button", &Self::button);
    type.Field("plus", &Self::plus);
    type.Field("minus", &Self::minus);
    type.Field("fixedJoystick", &Self::fixedJoystick);
    type.Field("speed", &Self::speed);
    type.Action("Button_LevelUp", &Self::Button_LevelUp);
    type.Action("LevelUp", &Self::LevelUp);
}

void HeroLevelUpCard::OnWake()
{
    if (plus) {
        plus->OnClick.Add(*this, [this] { LevelUp(true); });
    }
    if (minus) {
        minus->OnClick.Add(*this, [this] { LevelUp(false); });
    }
    // A step on one card changes the points left for its neighbours too, so redraws come through
    // the shared event and not from `Step` itself.
    LevelUpView::OnRefresh->Add(*this, &HeroLevelUpCard::Redraw);
}

void HeroLevelUpCard::OnDisable()
{
    FlushPendingWrite();
}

// Null when the record has no entry, but one stepped down to level 0 is still found. The pointer
// goes into `LevelStatsDatas` and must not be kept across a `push_back` or a reload.
AbilityInstance* HeroLevelUpCard::Entry() const
{
    auto* record = LevelRecord();
    if (!record) {
        return nullptr;
    }
    const auto entry = std::ranges::find(record->LevelStatsDatas, abilityID, &AbilityInstance::AbilitySourceID);
    return entry == record->LevelStatsDatas.end() ? nullptr : &*entry;
}

void HeroLevelUpCard::Redraw()
{
    referenceAbility = 0;
    if (button) {
        button->SetInteractable(LevelRecord() && RemainingPoints() > 0);
    }
    combatUnit = Hero::Instance ? UnitOf(Hero::Instance) : nullptr;
    const AbilityData* ability = FindRow<AbilityData>(abilityID);
    if (!ability) {
        return;
    }
    const AbilityInstance* entry = Entry();
    const bool enabled = entry && entry->Level != 0;
    if (entry) {
        referenceAbility = entry->AbilitySourceID;
    }
    ShowStepButtons(enabled);
    cardState = enabled ? CardState::enable : CardState::disable;
    title->SetText(Locale::Translate("Abilities/" + ability->AbilityName));
    amount->SetText(enabled ? fmt::format("+{}", entry->Level) : "");
    amount->GetNode().SetActive(enabled);
    icon->SetColor(enabled ? kWhiteIcon : kGreyIcon);
    frame->SetColor(enabled ? kEnabledFrame : disabledFrameColor);
    description->SetText(Description(*ability));
    icon->SetSprite(Sprite::Find(ability->IconPath));
}

void HeroLevelUpCard::ShowStepButtons(bool spentHere)
{
    // A step that would do nothing looks it: plus with no point left, minus with none spent here.
    if (plus) {
        plus->SetInteractable(RemainingPoints() > 0);
    }
    if (minus) {
        minus->SetInteractable(spentHere);
    }
}

std::string HeroLevelUpCard::Description(const AbilityData& ability) const
{
    const std::optional<std::string> pattern = Locale::Find("CharacterStats/" + ability.Describtion);
    if (!pattern || pattern->empty()) {
        return "MISS TRANSLATION:CharacterStats/" + ability.Describtion;
    }
    const std::vector<std::string> tags = ability.GetLevelUpFormatArray();
    if (tags.empty() || !combatUnit) {
        // With no tags, or no hero to read values from, the pattern is shown as it stands.
        return *pattern;
    }
    std::vector<FormatArgument> arguments;
    for (const std::string& tag : tags) {
        arguments.emplace_back(StatText(*combatUnit, tag));
    }
    return FormatList(*pattern, arguments);
}

void HeroLevelUpCard::Button_LevelUp()
{
    if (RemainingPoints() <= 0) {
        HintView::instance->PlayHint("Need to level up to get stats point...");
        return;
    }
    StartLevelUp();
}

void HeroLevelUpCard::LevelUp(bool add)
{
    Step(add, true);
}

void HeroLevelUpCard::StartLevelUp()
{
    // `Button_LevelUp` has already checked the points, so the check is skipped; another caller has
    // to make it first.
    Step(true, false);
}

// Lasts until the next `Redraw`, which works out `cardState` and the button afresh.
void HeroLevelUpCard::SetToChoosen()
{
    cardState = CardState::choosen;
    if (button) {
        button->SetInteractable(false);
    }
}

void HeroLevelUpCard::Step(bool add, bool checkPoints)
{
    auto* record = LevelRecord();
    if (!record) {
        return;
    }
    const bool canSpend = !checkPoints || record->GetRemainingStatsPoint() > 0;
    // Minus stops at 0 and leaves the entry in place, so that `WriteEntry` finds its level 0 and
    // has the stored ability removed.
    if (AbilityInstance* entry = Entry()) {
        if (!add && entry->Level > 0) {
            --entry->Level;
        } else if (add && canSpend) {
            ++entry->Level;
        }
    } else if (add && canSpend) {
        record->LevelStatsDatas.push_back({.AbilitySourceID = abilityID, .InstancePersent = 1, .Level = 1});
    }
    // Remembered with the step, because another hero may be played by the time the write is due.
    m_heroKey = record->GetID();
    AfterStep();
}

void HeroLevelUpCard::AfterStep()
{
    Hero::Instance->RefreshLevelStats();
    ProjectVQ::UI::GeneralLoadingScreen::Instance->Hide();
    if (const auto view = GetView<LevelUpView>()) {
        view->Refresh();
    }
    // Each step starts the delay again, so a quick burst of steps makes one write, after the last
    // of them.
    m_timer = kWriteDelay;
    m_pendingWrite = true;
}

void HeroLevelUpCard::FlushPendingWrite()
{
    if (std::exchange(m_pendingWrite, false)) {
        m_timer = 0;
        WriteEntry();
    }
}

void HeroLevelUpCard::WriteEntry()
{
    const auto* record = LevelRecord();
    // `Entry` looks in the current hero's record, so after a switch its level would be stored
    // under the wrong hero's key.
    if (!record || record->GetID() != m_heroKey) {
        return;
    }
    if (const AbilityInstance* entry = Entry()) {
        WriteLevel(m_heroKey, abilityID, entry->Level);
    }
}

void HeroLevelUpCard::OnUpdate()
{
    const float delta = Time::RealDelta();
    if (m_pendingWrite) {
        m_timer -= delta;
        if (m_timer <= 0) {
            FlushPendingWrite();
        }
    }
    RunJoystick(delta);
}

void HeroLevelUpCard::RunJoystick(float delta)
{
    if (!fixedJoystick) {
        return;
    }
    addSpeed = 1 / speed;
    const float h = fixedJoystick->Horizontal();
    if (h != 0) {
        // Further deflection shortens the wait: at speed 1, half way gives 1.1 - 0.5 = 0.6 seconds
        // and full tilt 0.1. The slowest step must stay above 1, or full tilt would bring the
        // divisor below to zero.
        upgradeTimer = kSlowestStep * addSpeed - std::abs(h) * addSpeed;
        // A frame longer than the wait makes up for it with several steps: 0.25 seconds against
        // 0.1 gives 2.
        addTimes = upgradeTimer > delta ? 1 : Truncate(delta / upgradeTimer);
        lastAddOnce = h > 0;
        if (!checkFirstMove) {
            checkFirstMove = true;
            changeData = false;
        }
    } else if (checkFirstMove) {
        // A flick released before a repeat fired still counts as one step in its last direction.
        if (!changeData) {
            LevelUp(lastAddOnce);
            changeData = true;
        }
        checkFirstMove = false;
    }
    // Starts a new wait after a step, or cuts a running one down when the stick is pushed further.
    // 0 marks a finished wait.
    if (currentRemainTime == 0 || currentRemainTime > upgradeTimer) {
        currentRemainTime = upgradeTimer;
    } else if (currentRemainTime > 0) {
        currentRemainTime -= delta;
        if (currentRemainTime < 0) {
            currentRemainTime = 0;
            if (h != 0) {
                for (int step = 0; step < addTimes; ++step) {
                    LevelUp(h > 0);
                }
                changeData = true;
            }
        }
    }
}
