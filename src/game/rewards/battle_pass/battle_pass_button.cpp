/*
 * Shows the next rank's goal on the town's pass button, lights it up while a reward waits, and
 * opens the pass when pressed. Refresh takes rank, goals and claimable rewards from the pass view,
 * so that view must have worked them out first; it calls Refresh itself through the shared
 * instance.
 */
#include "game/rewards/battle_pass/battle_pass_button.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/rewards/battle_pass/battle_pass_ui_view.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/widgets/visibility.h"

ENGINE_REGISTER(BattlePassButton);

using namespace engine;
using ProjectVQ::ReachGoal;

void BattlePassButton::Describe(Type<BattlePassButton>& type)
{
    type.Field("progressFill", &BattlePassButton::progressFill);
    type.Field("progressText", &BattlePassButton::progressText);
    type.Field("RankText", &BattlePassButton::RankText);
    type.Field("baseButton", &BattlePassButton::baseButton);
    type.Field("collectableColor", &BattlePassButton::collectableColor);
    type.Field("defaultColor", &BattlePassButton::defaultColor);
    type.Field("collectableText", &BattlePassButton::collectableText);
    type.Field("defaultText", &BattlePassButton::defaultText);
    type.Field("rewardIcon", &BattlePassButton::rewardIcon);
    type.Field("clickBtn", &BattlePassButton::clickBtn);
}

void BattlePassButton::Initial()
{
    instance = this;
    clickBtn->OnClick.Add(*this, [] { MenuManager::instance->SetBattlePassView(true); });
}

void BattlePassButton::Refresh()
{
    const Ref<BattlePassUIView> pass = GetTownView<BattlePassUIView>();
    // Settled before the view is tested, so the button is shown or hidden correctly even without a
    // view.
    GetNode().SetActive(Record().LAST_SEASON_TIME() == Record().seasonID());
    if (!pass) {
        return;
    }
    // Back to the plain look first; otherwise the highlight would stay after the last waiting
    // reward was claimed.
    baseButton->SetColor(defaultColor);
    SetShown(defaultText, true);
    SetShown(collectableText, false);
    // The view answers 0 when no further rank has a rule, which fills the bar.
    const int next = pass->GetNextRankRuleParameter();
    if (next == 0) {
        progressFill->SetFillAmount(1);
    } else if (pass->GetCurrentReachGoal() == ReachGoal::MainRoad) {
        // The bar starts at the goal of the last rank reached: with goals 5 and 10 and 7 levels
        // done it shows (7 - 5) / (10 - 5) = 0.4.
        const int last = pass->GetCurrentRankRuleParameter();
        // A real division, which the fill clamps; equal goals divide by zero.
        const float done = static_cast<float>(DungeonManager::instance->doneDungeonTimes - last);
        progressFill->SetFillAmount(done / static_cast<float>(next - last));
        rewardIcon->SetSprite(pass->GetCurrentRankImage());
    }
    if (pass->CheckUnCollectReward()) {
        baseButton->SetColor(collectableColor);
        SetShown(defaultText, false);
        SetShown(collectableText, true);
    }
    RankText->SetText(pass->GetNextRankRuleText());
}
