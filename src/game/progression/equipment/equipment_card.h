#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/data/item_records.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::Data {
struct AbilityData;
struct CharacterData;
} // namespace ProjectVQ::Data

/// One item on the equipment screen: its picture, kind, rarity frame, level bar, badge and buttons. The chest's card
/// reveal shows hero cards and gold on it too.
class EquipmentCard : public engine::Component {
public:
    enum class State { NotOwing, Owing, Equiping, None };

    using Items = std::vector<ProjectVQ::Data::OwingEquipmentData>;
    using CardEvent = engine::Event<engine::Ref<EquipmentCard>>;

    static void Describe(engine::Type<EquipmentCard>& type);

    /// Without a row, the card is emptied.
    void SetUp(const ProjectVQ::Data::EquipmentData* row, const Items& owned, const Items& equipped);
    void SetUp(const ProjectVQ::Data::CharacterData& characterData);
    void SetUpGold();
    /// A trait: the ability's icon in its rarity's frame, without a level.
    void SetUp(const ProjectVQ::Data::AbilityData& ability);
    /// The level bar of an owned item, which also moves an item below its rarity's first level up to it.
    void SetLevel(int level, int progress);

    void SetIcon(const engine::Sprite& sprite);
    void SetUpTypeIcon(const engine::Sprite& sprite, engine::Color colour);
    void SetUnlock();
    void SetLocked();
    void SetNone();
    void SetGray();
    void EnableProgressBar(bool on);
    void DisableNewHint();
    void DisableInfoButton();
    void DisableAllButtons();
    void ShowButton();
    void SetIsEquiping() { CurrentState = State::Equiping; }
    bool IsButtonEnabling() const;

    void Button_PressDown();
    void Button_ShowInfo();
    void Button_Equip();
    void Button_Remove();

    CardEvent OnPressed, OnInfoClicked, OnEquipClicked, OnRemoveClicked;

    const ProjectVQ::Data::EquipmentData* ReferenceEquipmentData = nullptr;
    const ProjectVQ::Data::AbilityData* ReferenceAbilityData = nullptr;
    State CurrentState = State::None;

private:
    struct KindLook {
        static void Describe(engine::Type<KindLook>& type);

        std::string kind; ///< An `EquipmentType`.
        engine::Sprite sprite;
        engine::Color color{1, 1, 1, 1};
    };

    void Raise(const CardEvent& event) { event.Raise(engine::Ref<EquipmentCard>(*this)); }
    void ShowBar(int progress, int require);
    void SetFrame(int rarity);

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Node> m_infoButton;
    engine::Ref<engine::Node> m_equipPanelRoot;
    engine::Ref<engine::Node> m_equipButton;
    engine::Ref<engine::Node> m_unequipPanelRoot;
    engine::Ref<engine::Node> m_lokcObjRoot;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Node> m_progressBar;
    engine::Ref<engine::Image> m_progressBarImage;
    engine::Ref<engine::Text> m_progressText;
    engine::Ref<engine::Node> m_readyArrow;
    engine::Color m_normalBarColor{1, 1, 1, 1};
    engine::Color m_levelUPBarColor{1, 1, 1, 1};
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::Image> m_frame;
    engine::Ref<engine::Image> m_itemType;
    std::vector<KindLook> m_kindLooks;
    engine::Ref<engine::Node> m_newHint;
    engine::Ref<engine::Node> m_twoHandMark;
    engine::Ref<engine::Node> m_oneHandMark;
    std::vector<engine::Color> frameColor; ///< By rarity.
};
