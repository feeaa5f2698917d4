#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ {

/// What a curse card shows.
struct CurseData {
    static void Describe(engine::Type<CurseData>& type);

    engine::Sprite sprite;
    std::string name;
    std::string description;
};

/// The screen of curse cards, dealt one after the other, with a box that explains the card pointed at.
class CurseCardManager : public engine::Component {
public:
    static void Describe(engine::Type<CurseCardManager>& type);

    engine::Routine ShowCards();
    void ShowCurseCardTip() const;
    void HideCurseCardTip() const;

    std::vector<CurseData> curseDatas;

private:
    std::vector<engine::Ref<class CurseCard>> curseCards;
    engine::Ref<engine::Node> tipMenuBox;
    engine::Ref<engine::Text> curseNameText;
    engine::Ref<engine::Text> curseDescText;
};

/// One card: it turns face up to show its curse, and may be dealt again.
class CurseCard : public engine::Component {
public:
    static void Describe(engine::Type<CurseCard>& type);

    void Show();
    void Hide();
    void Reroll();
    void ShowTip() const;
    void HideTip() const;

    bool isShowing = false;

private:
    void OnStart() override;
    /// Turns the card about its upright axis, to 0 for its face or 180 for its back.
    void TurnTo(float yaw, std::function<void()> then = {});

    engine::Ref<engine::Node> cardRoot;
    engine::Ease ease = engine::Ease::InOutExpo;
    engine::Ref<engine::CanvasGroup> rewardButtonCanvasGroup;
    engine::Ref<engine::Button> rerollButton;
    engine::Ref<engine::Node> toolTipGameObject;
    engine::Ref<CurseCardManager> curseCardManager;
};

} // namespace ProjectVQ
