/*
 * Fills one card from an equipment row, a hero, gold or an ability, and passes its button presses
 * on through its events. The equipment `SetUp` looks the row up among the owned and equipped
 * items, and from that chooses the lock, level, hint and `CurrentState`. `ShowButton` later reads
 * that state and the stored references to decide which buttons appear, so it relies on a `SetUp`
 * having run. The card keeps pointers to the rows it is given, so these must outlive its use of
 * them.
 */
#include "game/progression/equipment/equipment_card.h"

#include "engine/base/ranges.h"
#include "engine/locale/locale.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/save_data.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using ProjectVQ::Data::EquipmentData;
using ProjectVQ::Data::OwingEquipmentData;

namespace {

const Color kLockedTint{0.42F, 0.42F, 0.46F, 1};
const Color kUnlockedTint{1, 1, 1, 1};
constexpr std::string_view kGoldIcon = "OtherIcons/set_icon_gold_2";

// The result points into `items` and holds only while that list is unchanged; it is null when the
// id is not there.
const OwingEquipmentData* FindItem(const EquipmentCard::Items& items, int id)
{
    const auto item = std::ranges::find(items, id, &OwingEquipmentData::EquipmentSourceID);
    return item == items.end() ? nullptr : &*item;
}

bool IsNew(int id)
{
    // Without a player nothing counts as new.
    const auto& player = ProjectVQ::GameMananger::Instance().Player;
    return player && Has(player->NewEquipment, id);
}

} // namespace

ENGINE_REGISTER(EquipmentCard);

void EquipmentCard::KindLook::Describe(Type<KindLook>& type)
{
    type.Field("kind", &KindLook::kind);
    type.Field("sprite", &KindLook::sprite);
    type.Field("color", &KindLook::color);
}

void EquipmentCard::Describe(Type<EquipmentCard>& type)
{
    using Self = EquipmentCard;
    type.Field("icon", &Self::m_icon);
    type.Field("infoButton", &Self::m_infoButton);
    type.Field("equipPanelRoot", &Self::m_equipPanelRoot);
    type.Field("equipButton", &Self::m_equipButton);
    type.Field("unequipPanelRoot", &Self::m_unequipPanelRoot);
    type.Field("lokcObjRoot", &Self::m_lokcObjRoot);
    type.Field("levelText", &Self::m_levelText);
    type.Field("progressBar", &Self::m_progressBar);
    type.Field("progressBarImage", &Self::m_progressBarImage);
    type.Field("progressText", &Self::m_progressText);
    type.Field("readyArrow", &Self::m_readyArrow);
    type.Field("normalBarColor", &Self::m_normalBarColor);
    type.Field("levelUPBarColor", &Self::m_levelUPBarColor);
    type.Field("canvasGroup", &Self::m_canvasGroup);
    type.Field("frame", &Self::m_frame);
    type.Field("itemType", &Self::m_itemType);
    type.Field("kindLooks", &Self::m_kindLooks);
    type.Field("newHint", &Self::m_newHint);
    type.Field("twoHandMark", &Self::m_twoHandMark);
    type.Field("oneHandMark", &Self::m_oneHandMark);
    type.Field("frameColor", &Self::frameColor);
    type.Action("Button_PressDown", &Self::Button_PressDown);
    type.Action("Button_ShowInfo", &Self::Button_ShowInfo);
    type.Action("Button_Equip", &Self::Button_Equip);
    type.Action("Button_Remove", &Self::Button_Remove);
}

void EquipmentCard::SetUp(const EquipmentData* row, const Items& owned, const Items& equipped)
{
    // Stored before the null test, so that an emptied card also lets go of its previous row.
    ReferenceEquipmentData = row;
    if (!row) {
        SetNone();
        return;
    }
    SetIcon(row->GetWeaponImage());
    // A card can be filled again, so both marks start hidden and only a weapon turns them back on.
    SetShown({m_oneHandMark, m_twoHandMark}, false);
    const auto look = std::ranges::find(m_kindLooks, row->EquipmentType, &KindLook::kind);
    // For a kind without a look, the type icon stays as it was and the hand marks stay hidden.
    if (look != m_kindLooks.end()) {
        SetUpTypeIcon(look->sprite, look->color);
        if (row->EquipmentType == "Weapon") {
            // "TwoHand" shows both marks, "MainHand" only the first, and any other position
            // neither.
            SetShown(m_oneHandMark, row->Position == "TwoHand" || row->Position == "MainHand");
            SetShown(m_twoHandMark, row->Position == "TwoHand");
        }
    }
    // Being in `owned` decides between locked and unlocked; `equipped` is consulted only for an
    // owned item. An item in both lists becomes `Equiping`, one in `owned` alone `Owing`.
    if (const OwingEquipmentData* item = FindItem(owned, row->ID)) {
        SetUnlock();
        // Takes the rarity from `ReferenceEquipmentData`, so that must already point to this row.
        SetLevel(item->Level, item->Progress);
        SetFrame(row->Rarity);
        const bool worn = FindItem(equipped, row->ID) != nullptr;
        CurrentState = worn ? State::Equiping : State::Owing;
        SetShown(m_newHint, !worn && IsNew(row->ID));
    } else {
        SetLocked();
        SetFrame(row->Rarity);
        CurrentState = State::NotOwing;
        SetShown(m_newHint, false);
    }
    // Undoes the zero alpha that `SetNone` leaves on an emptied card.
    m_canvasGroup->SetAlpha(1);
}

void EquipmentCard::SetUp(const ProjectVQ::Data::CharacterData& characterData)
{
    ReferenceEquipmentData = nullptr;
    SetFrame(0);
    SetShown(m_progressBar, true);
    SetShown(m_readyArrow, false);
    const auto rank = Record().GetHeroSkillDataById(characterData.ID);
    // A hero without a record shows 0. The text is the bare count, with no required amount beside
    // it.
    m_progressText->SetText(fmt::format("{}", rank ? rank->Progress : 0));
    SetIcon(characterData.GetCharacterImage());
    m_canvasGroup->SetAlpha(1);
}

void EquipmentCard::SetUpGold()
{
    ReferenceEquipmentData = nullptr;
    SetFrame(0);
    SetIcon(Sprite::Find(kGoldIcon));
    m_canvasGroup->SetAlpha(1);
}

void EquipmentCard::SetUp(const ProjectVQ::Data::AbilityData& ability)
{
    ReferenceEquipmentData = nullptr;
    ReferenceAbilityData = &ability;
    SetIcon(ability.GetIcon());
    SetUnlock();
    // Rarity 1 takes colour 0, and values past either end take the nearest colour: with five
    // colours, rarity 9 takes index 4. `frameColor` must not be empty, as `std::clamp` needs an
    // upper bound that is not below the lower one.
    SetFrame(std::clamp(ability.Rarity - 1, 0, Count(frameColor) - 1));
    EnableProgressBar(false);
    SetShown({m_oneHandMark, m_twoHandMark, m_newHint, m_readyArrow, m_itemType->GetNode()}, false);
    CurrentState = State::Owing;
    m_canvasGroup->SetAlpha(1);
}

// Shows the level and the progress towards the next one. A level with its own row in the table is
// shown directly; otherwise the lowest row for the rarity tells whether the table has no rows, the
// level lies below them, or it lies past them.
void EquipmentCard::SetLevel(int level, int progress)
{
    const int rarity = ReferenceEquipmentData ? ReferenceEquipmentData->Rarity : 0;
    if (const auto* row = EquipmentLevelRow(rarity, level)) {
        m_levelText->SetText(fmt::format("{}", row->Level));
        ShowBar(progress, row->RequireCount);
        return;
    }
    const auto* lowest = LowestEquipmentLevelRow(rarity);
    if (!lowest) {
        Log::Warning("_levelUpData == null");
        m_progressBarImage->SetFillAmount(0);
        m_progressText->SetText(Locale::Translate("N/A"));
        m_progressBarImage->SetColor(m_normalBarColor);
        SetShown(m_progressBar, true);
        SetShown(m_readyArrow, false);
        return;
    }
    // Drawing the card also corrects the record here: with a lowest row of 1, an item at level 0
    // is set to 1 through the modifier and shown as 1.
    if (level < lowest->Level) {
        DBModifier::OwingEquipmentModifier::SetLevel(ReferenceEquipmentData->ID, lowest->Level);
        m_levelText->SetText(fmt::format("{}", lowest->Level));
        ShowBar(progress, lowest->RequireCount);
        return;
    }
    // The level has no row and is not below the lowest, so it counts as the maximum and there is
    // no progress left to show. With rows for 1 to 10, level 11 ends up here.
    m_levelText->SetText(Locale::Translate("MAX"));
    SetShown({m_progressBar, m_readyArrow}, false);
}

void EquipmentCard::ShowBar(int progress, int require)
{
    const bool ready = progress >= require;
    // The casts avoid integer division, which would turn 3 of 10 into 0 instead of 0.3.
    m_progressBarImage->SetFillAmount(static_cast<float>(progress) / static_cast<float>(require));
    m_progressText->SetText(fmt::format("{}/{}", progress, require));
    SetShown(m_progressBar, true);
    SetShown(m_readyArrow, ready);
    m_progressBarImage->SetColor(ready ? m_levelUPBarColor : m_normalBarColor);
}

void EquipmentCard::SetFrame(int rarity)
{
    // A rarity without a colour leaves the frame as it was.
    if (rarity >= 0 && rarity < Count(frameColor)) {
        m_frame->SetColor(frameColor[rarity]);
    }
}

void EquipmentCard::SetIcon(const Sprite& sprite)
{
    m_icon->SetSprite(sprite);
    // Brings back an icon that `SetNone` had switched off.
    m_icon->GetNode().SetActive(true);
}

void EquipmentCard::SetUpTypeIcon(const Sprite& sprite, Color colour)
{
    m_itemType->SetSprite(sprite);
    m_itemType->SetColor(colour);
}

// Reverses only the tint and the lock of `SetLocked`. The level text and the bar come back through
// `SetLevel`, which must therefore follow for an owned item.
void EquipmentCard::SetUnlock()
{
    m_icon->SetColor(kUnlockedTint);
    SetShown(m_lokcObjRoot, false);
}

void EquipmentCard::SetLocked()
{
    SetGray();
    SetShown(m_lokcObjRoot, true);
    m_levelText->SetText("");
    SetShown({m_progressBar, m_readyArrow}, false);
}

void EquipmentCard::SetNone()
{
    // Hides the card through its alpha and leaves its own node active; the next `SetUp` with
    // content makes it visible again.
    m_icon->GetNode().SetActive(false);
    m_levelText->SetText("");
    m_canvasGroup->SetAlpha(0);
}

void EquipmentCard::SetGray()
{
    m_icon->SetColor(kLockedTint);
}

void EquipmentCard::EnableProgressBar(bool on)
{
    SetShown(m_progressBar, on);
    SetShown(m_levelText->GetNode(), on);
}

void EquipmentCard::DisableNewHint()
{
    SetShown(m_newHint, false);
}

void EquipmentCard::DisableInfoButton()
{
    SetShown(m_infoButton, false);
}

// Hides the equip and unequip panels only; the info button has its own method.
void EquipmentCard::DisableAllButtons()
{
    SetShown({m_equipPanelRoot, m_unequipPanelRoot}, false);
}

void EquipmentCard::ShowButton()
{
    // A card with neither reference, such as one only ever filled with gold or a hero, has nothing
    // to equip or explain, so its buttons are left alone.
    if (!ReferenceEquipmentData && !ReferenceAbilityData) {
        return;
    }
    switch (CurrentState) {
    case State::NotOwing:
        SetShown({m_equipButton, m_equipPanelRoot}, false);
        break;
    case State::Owing:
        SetShown({m_equipButton, m_equipPanelRoot}, true);
        break;
    case State::Equiping:
        // A worn item shows the unequip panel in addition to the equip controls.
        SetShown({m_equipPanelRoot, m_equipButton, m_unequipPanelRoot}, true);
        break;
    case State::None:
        break;
    }
    // Reached in every state, so an item that is not owned can still be looked up.
    SetShown(m_infoButton, true);
}

bool EquipmentCard::IsButtonEnabling() const
{
    // Either panel may be missing from the content, hence the null tests. The info button does not
    // count.
    return (m_equipPanelRoot && m_equipPanelRoot->IsActiveSelf()) ||
           (m_unequipPanelRoot && m_unequipPanelRoot->IsActiveSelf());
}

void EquipmentCard::Button_PressDown()
{
    Raise(OnPressed);
}

void EquipmentCard::Button_ShowInfo()
{
    Raise(OnInfoClicked);
}

void EquipmentCard::Button_Equip()
{
    Raise(OnEquipClicked);
}

void EquipmentCard::Button_Remove()
{
    // Changed before the event, so that a listener calling `ShowButton` already finds the item
    // owned but not worn. `Button_Equip` leaves the state alone, and the next equipment `SetUp`
    // works it out again.
    CurrentState = State::Owing;
    Raise(OnRemoveClicked);
}
