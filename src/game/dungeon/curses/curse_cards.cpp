/*
 * Deals curse cards one after another and turns them between back and face. A card animates itself
 * through TurnTo: Show reveals the reroll button and the tooltip after the turn, while Hide and
 * Reroll remove them as the turn begins. Tip requests go from the card to the manager, which owns
 * the one box that the cards share.
 */
#include "game/dungeon/curses/curse_cards.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kDealSeconds = 0.2F; ///< Between one card and the next.
constexpr float kTurnSeconds = 0.5F;
constexpr float kButtonsFadeSeconds = 0.2F;
constexpr float kFaceDown = 180;

} // namespace

ENGINE_REGISTER(CurseCardManager);
ENGINE_REGISTER(CurseCard);

void CurseData::Describe(Type<CurseData>& type)
{
    type.Field("sprite", &CurseData::sprite);
    type.Field("name", &CurseData::name);
    type.Field("description", &CurseData::description);
}

void CurseCardManager::Describe(Type<CurseCardManager>& type)
{
    type.Field("curseDatas", &CurseCardManager::curseDatas);
    type.Field("curseCards", &CurseCardManager::curseCards);
    type.Field("tipMenuBox", &CurseCardManager::tipMenuBox);
    type.Field("curseNameText", &CurseCardManager::curseNameText);
    type.Field("curseDescText", &CurseCardManager::curseDescText);
    type.Action("ShowCurseCardTip", &CurseCardManager::ShowCurseCardTip);
    type.Action("HideCurseCardTip", &CurseCardManager::HideCurseCardTip);
}

Routine CurseCardManager::ShowCards()
{
    for (const Ref<CurseCard>& card : curseCards) {
        card->Show();
        // The gap is shorter than a turn of 0.5 seconds, so the cards overlap: the third starts at
        // 0.4 seconds, while the first is still turning.
        co_await GameSeconds(kDealSeconds);
    }
}

void CurseCardManager::ShowCurseCardTip() const
{
    tipMenuBox->SetActive(true);
}

void CurseCardManager::HideCurseCardTip() const
{
    tipMenuBox->SetActive(false);
}

void CurseCard::Describe(Type<CurseCard>& type)
{
    type.Field("cardRoot", &CurseCard::cardRoot);
    type.Field("ease", &CurseCard::ease);
    type.Field("rewardButtonCanvasGroup", &CurseCard::rewardButtonCanvasGroup);
    type.Field("rerollButton", &CurseCard::rerollButton);
    type.Field("toolTipGameObject", &CurseCard::toolTipGameObject);
    type.Field("curseCardManager", &CurseCard::curseCardManager);
    type.Action("Show", &CurseCard::Show);
    type.Action("Hide", &CurseCard::Hide);
    type.Action("Reroll", &CurseCard::Reroll);
    type.Action("ShowTip", &CurseCard::ShowTip);
    type.Action("HideTip", &CurseCard::HideTip);
}

void CurseCard::OnStart()
{
    rerollButton->OnClick.Add(*this, &CurseCard::Reroll);
}

void CurseCard::TurnTo(float yaw, std::function<void()> then)
{
    const Tween turn = Tween::RotateLocal(*cardRoot, {0, yaw, 0}, kTurnSeconds).Eased(ease);
    // Hide passes no follow-up. An empty std::function throws when called, so it is not handed to
    // the tween.
    if (then) {
        turn.OnComplete(*this, std::move(then));
    }
}

void CurseCard::Show()
{
    isShowing = true;
    // Everything in the callback waits for the card to be face up. Alpha drops to 0 before the
    // button is activated, so that the fade starts from nothing instead of flashing the button at
    // full strength.
    TurnTo(0, [this] {
        rewardButtonCanvasGroup->SetAlpha(0);
        rerollButton->GetNode().SetActive(true);
        Tween::Fade(*rewardButtonCanvasGroup, 1, kButtonsFadeSeconds);
        toolTipGameObject->SetActive(true);
    });
}

void CurseCard::Hide()
{
    TurnTo(kFaceDown);
    rerollButton->GetNode().SetActive(false);
    toolTipGameObject->SetActive(false);
    // Changes at once, while the card is still turning, so the flag tells what was last asked for
    // and not what is visible.
    isShowing = false;
}

void CurseCard::Reroll()
{
    // The button goes first, so it can't be clicked again during the turn; Show brings it back at
    // the end. A reroll takes 0.5 seconds down and 0.5 up, and then 0.2 for the fade. `isShowing`
    // stays as it was until Show sets it.
    toolTipGameObject->SetActive(false);
    rerollButton->GetNode().SetActive(false);
    TurnTo(kFaceDown, [this] { Show(); });
}

void CurseCard::ShowTip() const
{
    Log::Info("A");
    curseCardManager->ShowCurseCardTip();
}

void CurseCard::HideTip() const
{
    Log::Info("B");
    curseCardManager->HideCurseCardTip();
}

} // namespace ProjectVQ
