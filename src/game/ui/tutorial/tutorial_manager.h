#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class ScrollView;
}

/// Leads a new player from the first step to the first level. The rest of the game tells it what the player does; each
/// step knows from the preferences whether it is still due. A scene may leave out any hint or button.
class TutorialManager : public Pellorin::GameCore::Ingame::SceneInitialableObject {
public:
    static inline engine::Ref<TutorialManager> instance;

    static void Describe(engine::Type<TutorialManager>& type);

    /// Whether the guided steps are running.
    static bool TutorialCheck();
    static void ForceResetAllTutorialState();
    /// Every button below `root`.
    static void EnableButton(engine::Ref<engine::Node> root, bool enable);

    void Initial() override { instance = this; }

    void ForceEndAllTutorial();

    // The steps, in the order in which a player meets them.
    void ShowDragToMoveTutorial();
    void SetHoldToCastSpellTutorial(bool b);
    void StartCastTutorial();
    void EndCastTutorial();
    void ShowOpenRuneViewTutorial();
    void ShowDragRuneTutorial();
    void ShowOpenChestTutorial();
    void HideOpenChestTutorial();
    void StartOpenEquipmentVieW();
    void EndEquipCardTutorial();
    void ShowEnterDungeonTutorial();
    void ShowLevelSelectTutorial();
    void HideLevelSelectTutorial();
    void ShowNameChangeTutorial();
    void HideNameChangeTutorial();

private:
    void OnUpdate() override;

    engine::Routine LeadToChestInTown();
    void StartEquipCardTutorial();
    void ShowSideButtons(bool show);
    void EnableSkillButtons(bool enable);

    engine::Ref<engine::Node> tutorial_move;
    engine::Ref<engine::Node> tutorial_holdToCastSpell;
    engine::Ref<engine::Node> tutorial_openChest;
    engine::Ref<engine::Node> tutorial_openEquipmentView;
    engine::Ref<engine::Node> tutorial_openRuneView;
    engine::Ref<engine::Node> tutorial_dragRune;
    engine::Ref<engine::Node> tutorial_enterDungeon;
    engine::Ref<engine::Node> tutorial_nameChange;
    engine::Ref<engine::Node> tutorial_EquipCard;

    engine::Ref<engine::Node> skillButtonRefernce;
    engine::Ref<engine::Node> skillAButton;
    engine::Ref<engine::Node> skillBButton;
    engine::Ref<engine::Node> runeButton;
    engine::Ref<engine::Node> levelUpButton;
    engine::Ref<engine::Node> shopButton;
    engine::Ref<engine::Node> rouletteButton;
    engine::Ref<engine::Node> rankButton;

    engine::Ref<engine::Node> foundGridParent; ///< Of the equipment screen's cards.
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Node> targetEquipCard;

    engine::Vec3 heroStartPosition{};
    bool teachingMoveTutorial = false;
    bool teachingDragRuneTutorial = false;
    bool m_isEquipCardTutorial = false;
    bool m_isInCastingTutorial = false;
    bool triggerOnce = false; ///< The level-select step has been considered in this run of the game.
};
