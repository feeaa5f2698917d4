// The info panel of the equipment screen, its formulas, and the level-up of the item shown.

#include "engine/base/color.h"
#include "engine/base/ranges.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/combat/hits/damage_rules.h"
#include "game/combat/items/weapon.h"
#include "game/core/data/combat_tables.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/charged.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/progression/equipment/equipment_upgrade_view.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/progression/runes/inventory_widgets.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/widgets/button_press.h"
#include "game/ui/widgets/button_view.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::Data::AbilityData;
using ProjectVQ::Data::BulletData;
using ProjectVQ::Data::EquipmentData;
using ProjectVQ::Data::EquipmentLevelUpData;
using ProjectVQ::Data::OwingEquipmentData;
using ProjectVQ::UI::BusyPanel;
using ProjectVQ::UI::InventoryUI_Rune_AbilityCard;

namespace {

// Turns a share into a percentage: a product of 0.25 becomes 25 before the sign is added.
constexpr float kPercent = 100;

// Builds a new unit from another's base stats and temporary fields. Temporary fields whose guid is
// in leftOut are dropped; base stats are not filtered. With the default empty list every temporary
// field is carried over.
std::shared_ptr<CombatUnit> CopyOf(const CombatUnit& unit, const std::vector<std::string>& leftOut = {})
{
    CombatUnit::Fields temps = unit.GetAllTempFields(true);
    std::erase_if(temps, [&leftOut](const CombatUnit::Field& field) { return Has(leftOut, field->guid); });
    return std::make_shared<CombatUnit>(unit.GetAllBaseStatsFields(true), temps);
}

/// The stat ids that the items in the hero's hands add, which the panel's numbers leave out.
std::vector<std::string> HandStats(const Hero& hero)
{
    std::vector<std::string> uids;
    const auto& view = *hero.characterViewHandler;
    for (const Ref<Node>& mount :
         {view.oneHandedSword, view.twoHandedStaff, view.twoHandedSword, view.crossbow, view.orb, view.shield}) {
        if (!mount) {
            continue;
        }
        // A mount can hold nodes that are not weapons; those contribute no id.
        for (const Ref<Node>& child : mount->Children()) {
            if (const auto item = child->Find<Weapon>()) {
                uids.push_back(item->OwnStatUid());
            }
        }
    }
    return uids;
}

// Wraps the value in a rich-text colour tag without checking the colour; callers that cannot vouch
// for it go through MixDescriptionValueAndColor.
std::string Colored(std::string_view colour, std::string_view value)
{
    return Format("<color={0}>{1}</color>", colour, value);
}

} // namespace

// Formulas

float EquipmentViewUI::ApplyMutiplier(std::string_view formula, const CombatUnit& unit)
{
    return ProjectVQ::DamageRules::EvaluateFormula(formula, unit);
}

// Multiplies four formulas of the bullet, each evaluated against currentHeroCombatUnit: a base of
// 20 with multipliers 1.5, 1 and 2 gives 60. The result therefore depends on which item's bonus
// that unit holds at the time of the call. Without a bullet or a unit it is 0.
float EquipmentViewUI::DamageFormula(const BulletData* bullet) const
{
    if (!bullet || !currentHeroCombatUnit) {
        return 0;
    }
    const CombatUnit& unit = *currentHeroCombatUnit;
    return ApplyMutiplier(bullet->DamageBase, unit) * ApplyMutiplier(bullet->DamageMultiplier, unit) *
           ApplyMutiplier(bullet->ElementMultiplier, unit) * ApplyMutiplier(bullet->SkillMutliplier, unit);
}

// Evaluates a small description language: a bullet name, then factors joined by '*', then an
// optional '%', the three separated by ';'. For example "Bolt;DamageBase*DamageMultiplier;%" with
// 0.5 and 0.5 gives 0.25, shown as 25%. A factor that no branch accepts leaves the product as it
// is.
std::string EquipmentViewUI::DescriptionBulletMutiplier(std::string_view description, const CombatUnit& unit) const
{
    if (description.empty()) {
        return "";
    }
    const std::vector<std::string> parts = Split(description, ';');
    const BulletData* bullet = FindBulletDataByName(parts[0]);
    // The two ability factors are read from the card being shown, not from the bullet, so
    // m_inactingCard has to be set before a description is evaluated. Without a row or an owned
    // item those factors are skipped.
    const EquipmentData* row = m_inactingCard ? m_inactingCard->ReferenceEquipmentData : nullptr;
    const OwingEquipmentData* owned = row ? OwnedItem(row->ID) : nullptr;
    const auto formula = [&](const std::string& text) { return ApplyMutiplier(text, unit); };
    float value = 1;
    // A description with only a bullet name has no factors, so the value stays 1.
    for (const std::string& factor : parts.size() > 1 ? Split(parts[1], '*') : std::vector<std::string>{}) {
        // No bullet ends the loop at once, so even the ability factors, which do not need it, are
        // not applied.
        if (!bullet) {
            break;
        }
        if (factor == "DamageBase") {
            value *= formula(bullet->DamageBase);
        } else if (factor == "DamageMultiplier") {
            value *= formula(bullet->DamageMultiplier);
        } else if (factor == "ElementMultiplier") {
            value *= formula(bullet->ElementMultiplier);
        } else if (factor == "SkillMutliplier") {
            value *= formula(bullet->SkillMutliplier);
        } else if (factor == "LifeTimeMutliplier") {
            // BulletTime counts as a percentage on top of the bullet's own factor: a formula
            // result of 4 with BulletTime 50 gives 4 * (50 * 0.01 + 1) = 6.
            value *=
                formula(bullet->LifeTimeMutliplier) * (static_cast<float>(unit.GetValue("BulletTime")) * 0.01F + 1);
        } else if (const std::optional<int> whole = WholeField(*bullet, factor)) {
            value *= static_cast<float>(*whole);
        } else if (factor == "AbilityValue" && row) {
            value *= static_cast<float>(row->AbilityValue);
        } else if (factor == "TotalAbilityValue" && owned) {
            value *= static_cast<float>(owned->GetTotal());
        }
    }
    // Only a third part that is exactly "%" switches to percent; other text there is ignored.
    if (parts.size() > 2 && parts[2] == "%") {
        return Format("{0}%", FloatText(value * kPercent));
    }
    return FloatText(value);
}

// Looks up the bullet's integer fields by the name used in descriptions. An unknown name gives no
// value, which lets the caller try its remaining names, whereas a field that holds 0 is still
// found and makes the whole product 0. A new field needs an entry here and a larger array size.
std::optional<int> EquipmentViewUI::WholeField(const BulletData& bullet, std::string_view name)
{
    const std::array<std::pair<std::string_view, int>, 8> fields{{
        {"TickRate", bullet.TickRate},
        {"KnockbackMultiplier", bullet.KnockbackMultiplier},
        {"PotionMultiplier", bullet.PotionMultiplier},
        {"StaggerChance", bullet.StaggerChance},
        {"GroupID", bullet.GroupID},
        {"MaxEffectCharacterCount", bullet.MaxEffectCharacterCount},
        {"HitFXID", bullet.HitFXID},
        {"BounceRate", bullet.BounceRate},
    }};
    const auto found = std::ranges::find(fields, name, &std::pair<std::string_view, int>::first);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

// A colour that does not parse leaves the value as plain text, so no broken tag reaches the label.
std::string EquipmentViewUI::MixDescriptionValueAndColor(std::string_view value, std::string_view colour)
{
    return Color::Parse(colour) ? Colored(colour, value) : std::string(value);
}

// Takes the first row with this name, or the first row of the table when none matches. Null comes
// back only for an empty table, so a result does not prove that the name exists.
const BulletData* EquipmentViewUI::FindBulletDataByName(std::string_view name)
{
    const auto rows = AllRows<BulletData>();
    const auto found = std::ranges::find(rows, name, &BulletData::Name);
    return found != rows.end() ? &*found : rows.empty() ? nullptr : &rows.front();
}

// The same fallback as the search by name: an unknown id yields the first row, and only an empty
// table yields null.
const BulletData* EquipmentViewUI::FindBulletDataByID(int id)
{
    const auto rows = AllRows<BulletData>();
    const auto found = std::ranges::find(rows, id, &BulletData::ID);
    return found != rows.end() ? &*found : rows.empty() ? nullptr : &rows.front();
}

const AbilityData* EquipmentViewUI::FindAbilityDataByID(int id)
{
    return FindRow<AbilityData>(id);
}

// The panel

void EquipmentViewUI::InitTempCombitUnit()
{
    const auto hero = Hero::Instance;
    const std::shared_ptr<CombatUnit> unit = hero ? UnitOf(hero) : nullptr;
    if (!unit) {
        return;
    }
    // The stats of the items in hand are left out so that they do not add to the numbers of the
    // item being looked at.
    tempHeroCombatUnit = CopyOf(*unit, HandStats(*hero));
    // Both pointers share one unit here. TraitCard_OnInfoClicked later points
    // currentHeroCombatUnit at a copy of its own, which keeps tempHeroCombatUnit free of item
    // bonuses.
    currentHeroCombatUnit = tempHeroCombatUnit;
}

// Fills the whole panel for one owned item and opens it. An item without a row or not owned leaves
// the panel as it was. StartUpgrade calls this again after a level-up to bring the numbers up to
// date.
void EquipmentViewUI::TraitCard_OnInfoClicked(Ref<EquipmentCard> card)
{
    const EquipmentData* row = card->ReferenceEquipmentData;
    const OwingEquipmentData* owned = row ? OwnedItem(row->ID) : nullptr;
    if (!owned) {
        return;
    }
    if (!tempHeroCombatUnit) {
        InitTempCombitUnit();
    }
    if (tempHeroCombatUnit) {
        // Each item starts from a fresh copy, or the bonuses of the cards viewed before would pile
        // up: on a base of 10, viewing an item worth 5 and then one worth 7 has to give 17, not
        // 22.
        currentHeroCombatUnit = CopyOf(*tempHeroCombatUnit);
        currentHeroCombatUnit->AddTempStats(row->AbilityName, owned->GetTotal());
    }
    // Set before the texts are built, because DescriptionBulletMutiplier finds the item's ability
    // values through this card.
    m_inactingCard = card;
    HideAllCardButtons();

    m_infoRank->SetText(
        fmt::format("{} {}/{}", Locale::Translate("Rank"), owned->Level, MaxEquipmentLevel(row->Rarity)));
    ShowLevelUpState(*owned, row->Rarity);
    ShowAttackRow(0, *row, true);
    ShowAttackRow(1, *row, false);
    m_infoTitle->SetText(Locale::Translate("Equipments/EquipmentName_" + row->Name));
    m_infoImage->SetSprite(row->GetWeaponImage());
    ShowAbilityText(*row, *m_abilityText);
    // Lights as many blocks as the special attack costs: a cost of 2 with five blocks turns on the
    // first two. A cost above the number of blocks lights them all.
    for (int block = 0; block < Count(m_manaBlocks); ++block) {
        m_manaBlocks[block]->SetActive(block < row->SpecialAttackManaCost);
    }
    // The blocks' parent goes too when the attack costs nothing, so no empty holder remains.
    if (!m_manaBlocks.empty()) {
        SetShown(m_manaBlocks.front()->Parent(), row->SpecialAttackManaCost > 0);
    }
    ShowRecommendedRunes(*row);
    m_infoRoot->SetActive(true);
    ForgetNewItem(*card);
}

// Fills one attack line; the panel uses index 0 for the special attack and 1 for the normal one.
// An index without a line in the layout is ignored.
void EquipmentViewUI::ShowAttackRow(int index, const EquipmentData& row, bool special)
{
    if (index >= Count(m_attackRows)) {
        return;
    }
    const AttackRow& attack = m_attackRows[index];
    const std::string& name = special ? row.SpecialAttackName : row.NormalAttackName;
    const std::string& bullet = special ? row.SpecialAttackBulletID : row.NormalAttackBulletID;
    const std::string& colour = special ? row.SpecialAttackTextColor : row.NormalAttackTextColor;
    // A name containing "_None" marks an attack the item lacks. Its line is hidden, though the
    // rest of it is still filled in.
    SetShown(attack.row, !Contains(name, "_None"));
    attack.icon->SetSprite(special ? row.GetSpecialAttackIcon() : row.GetNormalAttackIcon());
    // Only the special attack's name needs the table prefix; the normal attack's name is used as
    // the key unchanged.
    attack.name->SetText(Locale::Translate(special ? "Equipments/" + name : name));
    // Hidden for an attack without a bullet, because the lookup below would still fall back to the
    // first row and produce a number.
    SetShown(attack.valueRoot, !bullet.empty());
    attack.value->SetText(Colored(colour, FormatNumber(DamageFormula(FindBulletDataByName(bullet)), "0.0")));
}

void EquipmentViewUI::ShowAbilityText(const EquipmentData& row, Text& text) const
{
    const CombatUnit& unit = *currentHeroCombatUnit;
    // Evaluates before colouring, so the tag surrounds the finished number together with its
    // percent sign.
    const auto part = [&](const std::string& description, const std::string& colour) {
        return MixDescriptionValueAndColor(DescriptionBulletMutiplier(description, unit), colour);
    };
    text.SetText(Format(Locale::Translate("Equipments/EquipmentAbilityDesc_" + row.Name),
                        part(row.DescriptionValue0, row.TextColorValue0),
                        part(row.DescriptionValue1, row.TextColorValue1),
                        part(row.DescriptionValue2, row.TextColorValue2)));
}

void EquipmentViewUI::ShowLevelUpState(const OwingEquipmentData& item, int rarity)
{
    // A missing row means that the item cannot go any higher, so the button, bar and arrow are
    // hidden and the price is emptied.
    const EquipmentLevelUpData* current = EquipmentLevelRow(rarity, item.Level);
    SetShown(m_upgradeButton->GetNode(), current != nullptr);
    if (!current) {
        m_upgradePrice->SetText("");
        SetShown({m_infoBar, m_infoReadyArrow}, false);
        return;
    }
    // Being ready concerns copies alone, while the button also needs the gold. With 12 of 10
    // copies, a price of 500 and 300 gold, the arrow and the ready colour show but the button
    // stays disabled.
    const bool ready = item.Progress >= current->RequireCount;
    const bool interactable = Record().Gold() >= current->Price && ready;
    m_upgradePrice->SetText(fmt::format("{}", current->Price));
    m_upgradeButton->SetInteractable(interactable);
    if (const auto look = m_upgradeButton->GetNode().Find<ButtonView>()) {
        look->SetLook(interactable);
    }
    SetShown(m_infoBar, true);
    SetShown(m_infoReadyArrow, ready);
    // The casts prevent whole-number division, which would turn 5 of 10 into 0 instead of 0.5.
    m_infoBarImage->SetFillAmount(static_cast<float>(item.Progress) / static_cast<float>(current->RequireCount));
    m_infoBarImage->SetColor(ready ? m_levelUPBarColor : m_normalBarColor);
    m_infoBarText->SetText(fmt::format("{}/{}", item.Progress, current->RequireCount));
}

void EquipmentViewUI::ShowRecommendedRunes(const EquipmentData& row)
{
    const std::vector<int> ids = row.GetRecommendedRunes();
    // Closes the details first, or those of a rune from the previous item could stay open over the
    // new one.
    SetShown(m_runeDetail ? m_runeDetail->GetNode().Parent() : Ref<Node>(), false);
    for (int index = 0; index < Count(m_recommendedRunes); ++index) {
        InventoryUI_Rune_AbilityCard& widget = *m_recommendedRunes[index];
        // Slots past the end of the list, and ids without an ability, end up hidden.
        const AbilityData* ability = index < Count(ids) ? FindAbilityDataByID(ids[index]) : nullptr;
        widget.GetNode().SetActive(ability != nullptr);
        if (!ability) {
            continue;
        }
        widget.SetIcon(ability->GetIcon());
        // The table's colour is joined to a leading '#' for parsing; text that still does not
        // parse gives the default colour.
        widget.SetColor(Color::Parse("#" + ability->FrameColor).value_or(Color{}));
        ButtonPress& press = widget.GetNode().Get<ButtonPress>();
        // The widgets are reused from item to item. Without this, a long press would also run the
        // handlers added for earlier items.
        press.Clear();
        // The handler keeps a pointer to the ability, so that row has to outlive it.
        press.onlongPress.Add(*this, [this, ability] {
            m_runeDetail->SetUp(*ability);
            SetShown(m_runeDetail->GetNode().Parent(), true);
        });
        press.onlongPressExit.Add(*this, [this] { SetShown(m_runeDetail->GetNode().Parent(), false); });
    }
}

void EquipmentViewUI::Button_UseShowingCard()
{
    SetShown(m_infoRoot, false);
    // Compares the card's state so that an item already on the hero is not put on a second time.
    if (m_inactingCard && m_inactingCard->CurrentState != EquipmentCard::State::Equiping) {
        TraitCard_OnEquipClicked(m_inactingCard);
    }
}

void EquipmentViewUI::Button_CloseInfo()
{
    SetShown(m_infoRoot, false);
}

// Level-up

void EquipmentViewUI::Button_Upgrade()
{
    // The task is not awaited. StartUpgrade itself turns away a second press and logs a failed
    // payment.
    StartUpgrade();
}

// Special attack first, normal attack second, the same order as the panel's lines and the arrays
// in ShowUpgradeResult.
std::pair<float, float> EquipmentViewUI::AttackValues(const EquipmentData& row) const
{
    return {DamageFormula(FindBulletDataByName(row.SpecialAttackBulletID)),
            DamageFormula(FindBulletDataByName(row.NormalAttackBulletID))};
}

Task<> EquipmentViewUI::StartUpgrade()
{
    // Kept locally because another card can become the shown one while the writes are awaited.
    const Ref<EquipmentCard> card = m_inactingCard;
    const EquipmentData* row = card ? card->ReferenceEquipmentData : nullptr;
    const OwingEquipmentData* owned = row ? OwnedItem(row->ID) : nullptr;
    const EquipmentLevelUpData* level = owned ? EquipmentLevelRow(row->Rarity, owned->Level) : nullptr;
    // Ends for an item that is not owned or has no further level, and for a press made while a
    // level-up is still running.
    if (!level || m_isUpgrading) {
        co_return;
    }
    // Measured now, because refreshing the panel after the level-up replaces the unit these
    // numbers come from.
    const std::pair<float, float> before = AttackValues(*row);
    m_isUpgrading = true;
    bool raised = false;
    try {
        raised = co_await PayAndRaise(row->ID, level->Price, level->RequireCount);
    } catch (const std::exception& failure) {
        // The flag raised is still false here, so an exception ends like a refusal and no result
        // is shown.
        Log::Error("[EquipmentViewUI] the level-up stopped: {}", failure.what());
    }
    // However it ended, the next level-up may start.
    m_isUpgrading = false;
    if (!raised || !card) {
        co_return;
    }
    // The panel has to be refreshed first: it rebuilds the unit with the new total and rewrites
    // the title and rank that ShowUpgradeResult copies. Putting the items back on comes last and
    // uses the loadout that PayAndRaise has already updated.
    TraitCard_OnInfoClicked(card);
    ShowUpgradeResult(*row, before);
    RefreshWithCurrentCache();
    ReequipAll();
}

// Returns true only when gold, copies and level have all been written. At a price of 500 and 10
// copies it takes 500 gold, then 10 progress, then adds one level; if the level is refused, the 10
// and the 500 are given back.
Task<bool> EquipmentViewUI::PayAndRaise(int id, int price, int copies)
{
    using namespace DBModifier;
    // Lives in the coroutine's frame, so it lasts through every wait and goes away on each way
    // out.
    const BusyPanel busy;
    // Paid for first, and paid back when a later write is refused or fails, so that a level is never given for
    // nothing and nothing is paid for no level.
    const bool paid = co_await ProjectVQ::Charged(CurrencyModifier::AddGold(-price));
    // Reloaded before the outcome is checked, so the displayed gold is current after a refusal as
    // well.
    co_await Record().ReloadGold();
    ProjectVQ::GameMananger::Instance().UpdateTextWithPlayer();
    if (!paid) {
        HintView::instance->PlayHint("HintView_NotEnoughGold");
        co_return false;
    }
    const bool tookCopies = co_await ProjectVQ::Charged(OwingEquipmentModifier::AddProgress(id, -copies));
    // The short circuit keeps the level from being written when the copies were not taken.
    const bool raised = tookCopies && co_await ProjectVQ::Charged(OwingEquipmentModifier::AddLevel(id, 1));
    if (!raised) {
        // Copies go back only if they were taken; otherwise the item would gain progress it never
        // had.
        if (tookCopies) {
            co_await ProjectVQ::Charged(OwingEquipmentModifier::AddProgress(id, copies));
        }
        co_await ProjectVQ::Charged(CurrencyModifier::AddGold(price));
        co_await Record().ReloadGold();
        // After an undo the list is read anew, and the screen's cache is replaced by it instead of
        // being corrected by hand.
        co_await Record().ReloadOwingEquipment();
        m_owingEquipmentCache = Record().GetEquipmentListCopy();
        ProjectVQ::GameMananger::Instance().UpdateTextWithPlayer();
        co_return false;
    }
    // The cached copy does not follow the writes above, so it gets the same change. With no cache,
    // or no entry for this id, there is nothing to adjust.
    if (m_owingEquipmentCache) {
        const auto cached = std::ranges::find(*m_owingEquipmentCache, id, &OwingEquipmentData::EquipmentSourceID);
        if (cached != m_owingEquipmentCache->end()) {
            cached->Progress -= copies;
            cached->Level += 1;
            Log::Info("owingData.Level={}", cached->Level);
        }
    }
    // The loadout holds separate copies of the worn items. Without this, ReequipAll would put the
    // item on at its old level.
    for (OwingEquipmentData& worn : Loadout()) {
        if (worn.EquipmentSourceID == id) {
            worn.Level += 1;
            worn.Progress -= copies;
        }
    }
    co_await Record().ReloadOwingEquipment();
    co_return true;
}

void EquipmentViewUI::ShowUpgradeResult(const EquipmentData& row, std::pair<float, float> before)
{
    if (!m_upgradeView) {
        return;
    }
    const OwingEquipmentData* owned = OwnedItem(row.ID);
    // Looked up with the new level, so null means that this level-up reached the top, and "Max"
    // replaces the count.
    const EquipmentLevelUpData* next = owned ? EquipmentLevelRow(row.Rarity, owned->Level) : nullptr;
    EquipmentUpgradeView& view = *m_upgradeView;
    view.SetTitle(m_infoTitle->GetText());
    view.SetWeaponRank(m_infoRank->GetText());
    view.SetWeaponImage(row.GetWeaponImage());
    view.SetProgressText(next ? fmt::format("{}/{}", owned->Progress, next->RequireCount) : "Max");
    // The text is written to the panel's own label and read back, so both views show the same
    // words.
    Text& ability = *m_abilityText;
    ShowAbilityText(row, ability);
    view.SetAbilityText(ability.GetText());
    const std::pair<float, float> after = AttackValues(row);
    const std::array<float, 2> valuesBefore{before.first, before.second};
    const std::array<float, 2> valuesAfter{after.first, after.second};
    view.SetEquipmentCard(*m_inactingCard, valuesBefore, valuesAfter);
    // Shown last, once every part of it has been filled.
    view.GetNode().SetActive(true);
}
