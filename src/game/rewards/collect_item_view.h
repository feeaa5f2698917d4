#pragma once

#include "engine/render/sprite.h"
#include "game/ui/town/town_ui.h"

#include <span>

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ {
class EZEvent;
}

/// One thing that the reward pop-up shows. Without an icon or a frame, the one before stays.
struct CollectItemCollect {
    engine::Sprite icon;
    engine::Sprite frame;
    std::string amountText;
    std::string nameText;
};

namespace ProjectVQ::UI {

/// The reward pop-up. A grant is `Init`, some insertions and `Show`: the entries show one tap at a time, then the
/// follow-up actions run, one for each `caseByCaseEnd`, and last all the end actions.
class CollectItemView : public TownUI {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Type<CollectItemView>& type);

    void Initial() override;

    /// Forgets the previous grant.
    void Init();
    void InsertCollectItem(CollectItemCollect record);
    void InsertCollectItem(std::span<const CollectItemCollect> records);
    /// Adds end actions.
    void InsertAction(Action action);
    void InsertAction(std::span<const Action> actions);
    /// Adds a follow-up action, which must see to it that `caseByCaseEnd` is raised when it is over.
    void InsertCaseByCaseAction(Action action);
    void Show();

    void SetView(const CollectItemCollect& record);
    /// Runs the next follow-up action, or else ends the grant.
    void CheckCaseByCaseEnd();

    /// The last entry was dismissed, or a card reveal has closed.
    engine::Event<> caseByCaseEnd;

private:
    bool HasEntryLeft() const { return currentIndex < std::ssize(currentCollectItemCollects); }
    void ShowNextEntry();
    void Advance();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Animator> animation;
    engine::Ref<engine::Animator> flashVFX;
    engine::Ref<EZEvent> sfxEZEvent;

    std::vector<CollectItemCollect> currentCollectItemCollects;
    int currentIndex = 0;
    std::vector<Action> endActionCaseByCase;
    int currentCaseByCaseIndex = 0;
    std::vector<Action> endActions;
};

} // namespace ProjectVQ::UI
