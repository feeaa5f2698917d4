#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/framework.h"

namespace engine {
class Button;
class Image;
class Stick;
class Text;
} // namespace engine

namespace ProjectVQ::Data {
struct AbilityData;
struct AbilityInstance;
} // namespace ProjectVQ::Data

/// One stat on the hero's level screen: the points spent on it, plus and minus, and a stick that repeats them. The
/// record follows half a second after the last change.
class HeroLevelUpCard : public engine::Component {
public:
    enum class CardState { disable, enable, choosen };

    /// Seconds from a card's last step to its write.
    static constexpr float kWriteDelay = 0.5F;

    static void Describe(engine::Type<HeroLevelUpCard>& type);

    void Button_LevelUp();
    /// One point spent, or taken back.
    void LevelUp(bool add);
    void StartLevelUp();
    void SetToChoosen();
    /// Draws the card from the hero's level record.
    void Redraw();
    /// Forgets a write that is still waiting, so that a reset is not undone by it.
    void CancelPendingWrite()
    {
        m_timer = 0;
        m_pendingWrite = false;
    }
    /// Writes now what is still waiting.
    void FlushPendingWrite();

    int abilityID = 0;
    CardState cardState = CardState::disable;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// The entry of this card's ability, if points are spent on it.
    ProjectVQ::Data::AbilityInstance* Entry() const;
    void Step(bool add, bool checkPoints);
    void AfterStep();
    void WriteEntry();
    void RunJoystick(float delta);
    void ShowStepButtons(bool spentHere);
    std::string Description(const ProjectVQ::Data::AbilityData& ability) const;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> cardBase;
    engine::Sprite cardBaseGrey;
    engine::Color disabledFrameColor{0.3F, 0.3F, 0.34F, 1};
    engine::Color enabledFrameColor{0.31F, 0.31F, 0.31F, 1};
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> plus;
    engine::Ref<engine::Button> minus;
    engine::Ref<engine::Stick> fixedJoystick;
    float speed = 1;

    int referenceAbility = 0; ///< The id of the entry drawn last; 0 for none.
    std::shared_ptr<CombatUnit> combatUnit;
    float addSpeed = 1;
    float upgradeTimer = 0;
    float currentRemainTime = 0;
    int addTimes = 1;
    bool checkFirstMove = false;
    bool changeData = true;
    bool lastAddOnce = false;
    float m_timer = 0;
    bool m_pendingWrite = false;
    std::string m_heroKey; ///< Whose entry waits to be written.
};
