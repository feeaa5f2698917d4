#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/rewards/chests/chest_slot_box.h"

namespace engine {
class Animator;
class Bloom;
class Canvas;
class CanvasGroup;
class CameraNoise;
class Image;
class ImpulseSource;
class ParticleSystem;
class Text;
class VirtualCamera;
class Visual;
} // namespace engine

class ChestView;
class LuckyChestController;
class EquipmentCard;
class LuckyCardController;

/// The card reveal of an opened chest: a portal opens, the chest drops and opens, and each tap shows the next stack of
/// its loot, the gold first; then all the stacks together, and a last tap leaves.
class LuckyDrawManager : public engine::Component {
public:
    enum class Sequence {
        spawnPortal,
        openingPortal,
        spawnChest,
        chestClosed,
        cardAppearing,
        canDrawCard,
        showAllDrawnCards,
        showingAll,
        end
    };
    /// The look of the chest: its type.
    enum class Rarity { small, medium, large, epic };

    static inline engine::Ref<LuckyDrawManager> instance; ///< The reveal that is showing.

    static void Describe(engine::Type<LuckyDrawManager>& type);

    /// The stacks to show, the gold first.
    void Init(Rarity chestRarity, std::vector<ChestSlotBox> boxes);
    void SpawnFirstChest();
    void SpawnChest();
    void SpawnFirstCard();
    void SpawnCard();
    void ShowAllDrawnCards();
    void HideCard();
    void Close();
    void SetCamNoise(float amplitude, float frequency);
    /// The shown card's appear animation has ended.
    void OnAppear();

    Sequence sequence = Sequence::spawnPortal;
    Rarity rarity = Rarity::small;
    int drawCount = 0; ///< Stacks still to show.
    std::vector<ChestSlotBox> chestSlotBoxes;

private:
    static constexpr float kShowAllFor = 0.5F; ///< Seconds before a tap leaves the overview.

    void OnWake() override;
    void OnUpdate() override;

    /// Puts a new card in front, and counts it.
    LuckyCardController& NewCard();
    void CountDrawn();
    void FillOverview();

    std::vector<engine::Ref<LuckyChestController>> chests; ///< The templates, by rarity.
    engine::Ref<engine::Node> instructionText;
    engine::Ref<engine::Node> portal; ///< The template.
    engine::Ref<LuckyChestController> myLuckyChest;
    engine::Ref<engine::Node> newChest;
    engine::Ref<engine::Node> drawCountView;
    engine::Ref<engine::Text> drawCountText;
    engine::Ref<LuckyCardController> luckyCard; ///< The template.
    engine::Ref<LuckyCardController> spawnedCard;
    engine::Ref<engine::Node> cardDrawCanvas;
    engine::Ref<engine::CanvasGroup> cardDrawCanvasGroup;
    engine::Ref<engine::Node> allCardsView;
    std::vector<engine::Ref<EquipmentCard>> equipmentCards; ///< The overview's cards.
    std::vector<engine::Ref<engine::Text>> equipmentCardsAmount;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::CameraNoise> virtualCameraNoise;
    engine::Ref<engine::ImpulseSource> impulseSource;
    engine::Ref<engine::Node> volume;
    engine::Ref<engine::Bloom> bloom;
    float timer = 0; ///< Seconds in the overview.
};

/// The chest of a reveal. Its drop animation calls `ChestLand`.
class LuckyChestController : public engine::Component {
public:
    static void Describe(engine::Type<LuckyChestController>& type);

    void ChestLand();
    void OpenChest();
    /// Bounces the open chest for the next card.
    void SpitCard();

    bool chestLanded = false;
    bool chestOpened = false;

private:
    void Burst();

    engine::Ref<engine::Node> chestParent; ///< What shakes and squashes.
    engine::Ref<engine::Animator> jumpAnimator;
    // Their names are the wrong way about: the first is the seconds, the second the strength.
    float shakeMagnitude = 0.3F;
    float shakeDuration = 0.2F;
    engine::Ref<ChestView> chestView;
    float openChestAnticipationTime = 0.2F; ///< Seconds.
    engine::Ref<engine::ParticleSystem> chestGlow;
};

/// One card of a reveal: an item's, a hero's or the gold. Its appear animation calls `OnAppear`.
class LuckyCardController : public engine::Component {
public:
    static void Describe(engine::Type<LuckyCardController>& type);

    void SetUpEquipmentCard(const ChestSlotBox& chestSlotBox);
    void SetUpGoldCard(int amount);
    /// Lets the card fall behind those that come after it.
    void SendToBack(int i);
    void OnAppear();

private:
    void ShowText(const std::string& name, int amount);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Node> descCanvasGroup;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Node> glowPFX;
    std::vector<engine::Color> color; ///< Of the frame, by rarity.
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Node> cardBack;
    engine::Ref<EquipmentCard> equipmentCard; ///< The face.
    engine::Ref<engine::Text> cardNameText;
    engine::Ref<engine::Text> equipmentCardAmount;
};

/// The portal of a reveal. Its opening animation calls `ScaleHole` as it grows, and `CloseHole` at its end.
class LuckyHoleController : public engine::Component {
public:
    static void Describe(engine::Type<LuckyHoleController>& type);

    void ScaleHole(float amount);
    void SetPortalToOpened();
    void CloseHole();
    void SetHoleThreshold();

    float emissionRate = 0; ///< Of the sparks, which grows as the hole opens.
    bool holeOpened = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetHoleVFX();
    void MatchRings() const;

    engine::Ref<engine::Node> hole;
    float holeScaleRate = 1;
    engine::Ref<engine::Visual> holeMat; ///< Has the float "_Edge".
    float holeSizeThreshold = 1;
    std::vector<engine::Ref<engine::ParticleSystem>> sparkFXs;
    std::vector<engine::Ref<engine::ParticleSystem>> smokeFXs;
    engine::Ref<engine::Node> ringSparks;
    float sparkSpinAccerlerate = 0; ///< Degrees a second for each unit of `ScaleHole`.
    float sparkScaleRate = 0;
    engine::Ref<engine::Node> magicRingFX;
    engine::Ref<engine::ParticleSystem> soulPFX;
};
