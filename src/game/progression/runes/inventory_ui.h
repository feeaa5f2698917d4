#pragma once

#include "engine/render/sprite.h"
#include "game/core/data/rune_data.h"
#include "game/core/data/rune_tables.h"
#include "game/core/framework/scene_roots.h"
#include "game/progression/runes/inventory_widgets.h"

#include <map>

namespace engine {
class Image;
class Text;
class Sprite;
} // namespace engine

class ButtonView;

namespace ProjectVQ::UI {

/// The rune screen: a page of the bag, the hero's grid, the stats that runes give, and the work on a rune that costs
/// gold and hammers.
class InventoryUI : public Pellorin::GameCore::UI::UIRoot {
public:
    using Runes = std::vector<std::shared_ptr<Data::RuneData>>;
    using RuneWidget = engine::Ref<InventoryUI_Rune>;
    using SlotWidget = engine::Ref<InventoryUI_Slot>;
    using SlotMap = std::map<Data::CoordinateData, SlotWidget>;
    using CoordMap = std::map<SlotWidget, Data::CoordinateData>;

    static constexpr int maxUpgradeLevel = 5;

    /// A stat that runes, items or level points add to.
    struct StatsUIInfo {
        std::string name; ///< Of its ability.
        std::string tag;
        std::string icon;
        int now = 0;    ///< Shown, counting toward the target.
        int target = 0; ///< The hero's total.
        float minusTo = 0;
        std::string suffix;
        engine::Ref<InventoryUI_StatsObject> statsObject;
    };

    static void Describe(engine::Type<InventoryUI>& type);

    void Initial() override;
    /// After each sign-in. Until then the refreshes of runes do nothing.
    void SetUIWithPlayer();
    void SetNewRuneNumber() const;
    void RefreshOwingRune();
    void RefreshEquipRune();
    void RefreshStatsText();
    void RefreshBagImage() const;

    void SwitchTab(int id);
    void Button_SwitchToEquipment();
    void ResumeTime();
    void DisableDescriptionUI();

    // Upgrade, reroll, salvage and the purchase of locked cells.
    void DescriptionUI_OnUpgradePressed();
    void DescriptionUI_OnRandomPressed();
    void DescriptionUI_OnSalvagePressed();
    void Upgrade(const RuneWidget& widget);
    void RandomRune(const RuneWidget& widget);
    void Salvage(const RuneWidget& widget);
    /// Every rune of the shown page, of any mode.
    void RecyclePage();
    void CheckBagRunes();
    void SetLockSlotPrice() const;
    void InventoryUI_OnUnlockPressed(const SlotWidget& slot);
    void Button_ConfirmUnlock();
    void Button_DisableUnlockingSlotSelectFrame();
    void Button_StopUpgrade();
    Data::RuneUpgradeData GetRuneUpgradeData(int rarity, int tiles) const;

    const std::vector<RuneWidget>& DrawnRunes() const { return m_clonedRune; }
    const std::vector<StatsUIInfo>& StatLines() const { return m_statsUIInfos; }
    bool IsUpgrading() const { return m_isUpgrading; }

    engine::Ref<engine::Node> runeButton; ///< The rune shrine hides it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnQuit() override { m_isQuitting = true; }

    // Drawing.
    void SetCoordinateData(std::span<const SlotWidget> slots, Data::CoordinateData size, SlotMap& coordToSlot,
                           CoordMap& slotToCoord);
    void ResumeSaveRuneUI(int page, const Runes& runes, const SlotMap& coordToSlot, Data::CoordinateData size);
    void DestroyWidgets(const std::function<bool(const InventoryUI_Rune&)>& which);
    void ShowNewRuneMarks() const;
    engine::Ref<InventoryUI_Rune> PickTemplate(const Data::RuneData& rune) const;

    // Pointer events of the rune widgets.
    void OnPressDown(const RuneWidget& /*widget*/) {}
    void OnLongPress(const RuneWidget& widget);
    void OnSingleTap(const RuneWidget& widget);
    void OnRuneDrag(const RuneWidget& widget);
    void OnRelease(const RuneWidget& widget);
    void ShowDescription(const RuneWidget& widget);
    bool IsNearEquipSlots(const InventoryUI_Rune& widget) const;
    void UpdateUIWithDraggingUI(const RuneWidget& widget, int page, std::span<const SlotWidget> slots,
                                const SlotMap& coordToSlot, const CoordMap& slotToCoord);
    bool TryEquipOrUnequip(const RuneWidget& widget, std::span<const SlotWidget> slots, const CoordMap& slotToCoord,
                           int page);
    void KeepHighlightIfFits(const InventoryUI_Rune& widget, std::span<const SlotWidget> slots,
                             const CoordMap& slotToCoord, Data::CoordinateData size, int page);
    void TurnOffHighlights(std::span<const SlotWidget> slots) const;
    void TurnOffAllHighlights() const;
    void PlayChainEffects();
    void SetTrashCan(bool on);
    bool IsTrashCanOn() const;

    // The routines of the costs.
    engine::Task<> IERunUpgrade(RuneWidget widget);
    engine::Task<> IERunRandomRune(RuneWidget widget);
    engine::Task<> StartSalvage();
    engine::Task<> SalvageRunes(Runes runes);
    /// Salvage is paid for by the runes' removal from the record. Hammers come only for the runes removed, and when
    /// the hammers cannot be written those runes are written back: what fails comes back to the screen, so that a
    /// failed request neither loses the runes nor gives hammers for nothing. `busy` shows until the balance is read.
    engine::Task<> PaySalvage(Runes runes, std::vector<engine::Task<>> removals, engine::Ref<engine::Node> busy = {});
    void BringBack(const Runes& runes);
    engine::Task<> StartUnlock();
    engine::Task<> OnDBWrote();
    void SetUnlockingSlot();
    void BeginWork(const RuneWidget& widget);
    engine::Task<> Sweep(RuneWidget widget, int sweeps, float secondsPerCard);
    engine::Task<> Reveal(RuneWidget widget, int cell);
    void EndWork(const RuneWidget& widget);
    /// Shows the cell that changed, ends the work and gives the hero what the rune now grants, if it is worn.
    engine::Task<> FinishCellChange(RuneWidget widget, std::shared_ptr<Data::RuneData> rune, int cell);
    std::shared_ptr<Data::RuneData> WorkingRune(std::string_view uid) const;
    int SalvageOf(const Data::RuneData& rune) const;
    bool IsShownPageSlot(const SlotWidget& slot) const { return m_owingSlotToCoord.contains(slot); }

    // Set in content.
    std::vector<engine::Ref<InventoryUI_Rune>> m_runeTemplates;
    std::vector<SlotWidget> m_owingSlots;
    std::vector<SlotWidget> m_equipSlots;
    std::vector<engine::Ref<engine::Node>> inventoryTabs;
    engine::Ref<InvebtoryUI_AbilityDescription> m_descriptionUI;
    engine::Ref<engine::Node> m_descriptionUIBG;
    engine::Ref<engine::Node> m_cloneRuneRoot;
    engine::Vec3 m_cloneRuneRootPos{};
    engine::Ref<InventoryUI_StatsObject> statsObject;
    engine::Ref<engine::Node> m_statsObjContainer;
    engine::Ref<engine::Node> m_fuseRoot;
    engine::Ref<engine::Node> m_equipRuneRoot;
    engine::Ref<engine::Node> m_runeRoot; ///< Where the widgets stand.
    engine::Ref<engine::Image> m_trashCanImage;
    engine::Sprite m_trashCanOnSprite;
    engine::Sprite m_trashCanOffSprite;
    engine::Ref<engine::Text> m_hammerCountText;
    engine::Ref<engine::Node> m_newRuneHintRoot; ///< May be left out.
    engine::Ref<engine::Text> m_newRuneHintText;
    std::vector<engine::Ref<engine::Image>> m_bagImages;
    engine::Ref<engine::Node> m_lineUpPFX;
    engine::Ref<engine::Node> m_lineUpLine;
    engine::Ref<engine::Node> recycleBtn;
    engine::Ref<engine::Text> recycleDescription;
    engine::Ref<engine::Node> m_hammerBurst;
    engine::Ref<engine::Node> m_upgradeBlocker;
    engine::Ref<engine::Node> m_exitButton;
    engine::Ref<engine::Node> m_abilityDescButtonRoot;
    engine::Ref<engine::Node> m_upgradePanelInAbilityDescPanel;
    int m_upgradeCostPerLevel = 0;
    engine::Ref<engine::Node> m_unlockSlotPanel;
    engine::Ref<engine::Node> m_unlockSlotRoot; ///< Where the copy of the pressed slot stands.
    engine::Ref<engine::Text> m_unlockPanelPriceText;
    std::vector<int> m_unlockPrice;
    engine::Ref<ButtonView> m_unlockPriceButtonView;

    // Running state.
    std::vector<RuneWidget> m_clonedRune;
    SlotMap m_coordToEquipSlot;
    CoordMap m_equipSlotToCoord;
    SlotMap m_coordToOwingSlot;
    CoordMap m_owingSlotToCoord;
    std::vector<StatsUIInfo> m_statsUIInfos;
    std::span<const Data::AbilityData> m_allAbi;
    std::span<const Data::RuneUpgradeData> m_allUpgrade;
    int m_currentOwingRunePageIndex = 0;
    RuneWidget m_curDraggingRune;
    SlotWidget m_currentLockingSlot;
    RuneWidget m_showingDescRune;
    RuneWidget m_cloneShowingDescRune;
    bool m_isUpgrading = false;
    bool m_isQuitting = false;
    bool m_isTrashCanOn = false;
    RuneWidget m_salvagingRune;
    SlotWidget m_unlockingSlot;
    engine::Vec3 m_unlockSlotPos{};
};

} // namespace ProjectVQ::UI
