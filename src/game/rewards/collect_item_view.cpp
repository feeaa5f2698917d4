/*
 * Queues the entries and actions of one grant and works them off in turn. `Show` puts up the first
 * entry, and each tap runs `Advance`, which shows the next or, when none is left, hides the node
 * and raises `caseByCaseEnd`. The view listens to that event itself, so every raise lands in
 * `CheckCaseByCaseEnd`. `Init` has to come before the insertions, since it alone sets both indices
 * back to 0.
 */
#include "game/rewards/collect_item_view.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/effects/ez_event.h"
#include "game/core/startup/game_mananger.h"

ENGINE_REGISTER(ProjectVQ::UI::CollectItemView);

namespace ProjectVQ::UI {

using namespace engine;

void CollectItemView::Describe(Type<CollectItemView>& type)
{
    type.Extends<TownUI>();
    type.Field("icon", &CollectItemView::icon);
    type.Field("frame", &CollectItemView::frame);
    type.Field("amountText", &CollectItemView::amountText);
    type.Field("nameText", &CollectItemView::nameText);
    type.Field("closeButton", &CollectItemView::closeButton);
    type.Field("animation", &CollectItemView::animation);
    type.Field("flashVFX", &CollectItemView::flashVFX);
    type.Field("sfxEZEvent", &CollectItemView::sfxEZEvent);
}

void CollectItemView::Initial()
{
    caseByCaseEnd.Add(*this, &CollectItemView::CheckCaseByCaseEnd);
    closeButton->OnClick.Add(*this, &CollectItemView::Advance);
}

void CollectItemView::Init()
{
    currentCollectItemCollects.clear();
    endActionCaseByCase.clear();
    endActions.clear();
    currentIndex = 0;
    currentCaseByCaseIndex = 0;
}

void CollectItemView::InsertCollectItem(CollectItemCollect record)
{
    currentCollectItemCollects.push_back(std::move(record));
}

void CollectItemView::InsertCollectItem(std::span<const CollectItemCollect> records)
{
    std::ranges::copy(records, std::back_inserter(currentCollectItemCollects));
}

void CollectItemView::InsertAction(Action action)
{
    endActions.push_back(std::move(action));
}

void CollectItemView::InsertAction(std::span<const Action> actions)
{
    std::ranges::copy(actions, std::back_inserter(endActions));
}

void CollectItemView::InsertCaseByCaseAction(Action action)
{
    endActionCaseByCase.push_back(std::move(action));
}

void CollectItemView::Show()
{
    if (!HasEntryLeft()) {
        // A grant without entries takes the same path as the tap that dismisses the last one: the
        // click reaches `Advance`, which finds nothing left and raises the event, so the actions
        // still run.
        closeButton->Click();
        return;
    }
    GetNode().SetActive(true);
    ShowNextEntry();
}

void CollectItemView::SetView(const CollectItemCollect& record)
{
    if (record.icon) {
        icon->SetSprite(record.icon);
    }
    if (record.frame) {
        frame->SetSprite(record.frame);
    }
    amountText->SetText(record.amountText);
    nameText->SetText(record.nameText);
}

void CollectItemView::CheckCaseByCaseEnd()
{
    // An action may change either list, so each leaves its list before it runs.
    if (currentCaseByCaseIndex < Count(endActionCaseByCase)) {
        // The index moves on before the call, so a follow-up that raises `caseByCaseEnd` at once
        // starts the next one, not itself again. With two follow-ups, the first two raises run
        // indices 0 and 1, and the third goes on to the end actions.
        const Action followUp = std::move(endActionCaseByCase[currentCaseByCaseIndex++]);
        followUp();
        return;
    }
    endActionCaseByCase.clear();
    // Emptiness is tested anew each time, so an end action inserted by another one still runs in
    // this pass.
    while (!endActions.empty()) {
        const Action action = std::move(endActions.front());
        endActions.erase(endActions.begin());
        action();
    }
    GameMananger::Instance().UpdateTextWithPlayer();
}

void CollectItemView::ShowNextEntry()
{
    sfxEZEvent->DoEvent();
    // The index counts the entries already shown, so callers must have checked `HasEntryLeft`
    // before.
    SetView(currentCollectItemCollects[currentIndex++]);
}

void CollectItemView::Advance()
{
    if (!HasEntryLeft()) {
        // Hidden before the event goes out, so that an action which shows this pop-up again is not
        // undone afterwards.
        GetNode().SetActive(false);
        caseByCaseEnd.Raise();
        return;
    }
    animation->Replay();
    flashVFX->Replay();
    ShowNextEntry();
}

} // namespace ProjectVQ::UI
