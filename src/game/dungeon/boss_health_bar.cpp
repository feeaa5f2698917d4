/*
 * Shows a boss's name and two stacked fills, one exact and one trailing. SetBoss stores the boss
 * and activates the bar, BossRoomStart plays the entrance, and the flag raised at its end tells
 * the derived class to start calling FollowBossHealth.
 */
#include "game/dungeon/boss_health_bar.h"

#include "engine/locale/locale.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/enemy.h"
#include "game/core/const.h"
#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr float kBarFadeSeconds = 0.5F;
constexpr float kFillSeconds = 1;

} // namespace

void BossHealthBar::Describe(Type<BossHealthBar>& type)
{
    type.Field("hpFill", &BossHealthBar::hpFill);
    type.Field("tempHpFill", &BossHealthBar::tempHpFill);
    type.Field("bossHpBarCanvasGroup", &BossHealthBar::bossHpBarCanvasGroup);
    type.Field("bossName", &BossHealthBar::bossName);
    type.Field("easeType", &BossHealthBar::easeType);
}

void BossHealthBar::SetBoss(Ref<Enemy> enemy)
{
    boss = enemy;
    bossName->SetText(Locale::Translate(GetRow<Data::CharacterData>(enemy->dataSourceID).Name));
    bossHpBarCanvasGroup->GetNode().SetActive(true);
}

void BossHealthBar::BossRoomStart()
{
    // The fade ends before the fills start growing together to full. The flag waits for both
    // steps, because following the boss earlier would write the same fills as the entrance.
    Tween::Fade(*bossHpBarCanvasGroup, 1, kBarFadeSeconds)
        .Then(Tween::Between(*this, tempHpFill->FillAmount(), 1, kFillSeconds, &BossHealthBar::SetBothFills)
                  .Eased(easeType))
        .OnComplete([this] { bossRoomStart = true; });
}

void BossHealthBar::SetBothFills(float amount)
{
    hpFill->SetFillAmount(amount);
    tempHpFill->SetFillAmount(amount);
}

bool BossHealthBar::FollowBossHealth()
{
    const int health = boss->GetValueFromCombatUnit(Const::HP);
    if (health <= 0) {
        return false;
    }
    // The casts keep the fraction: 250 of 1000 gives 0.25, where integer division would give 0.
    // This fill jumps, while the trail below takes a second to reach the same amount.
    hpFill->SetFillAmount(static_cast<float>(health) / static_cast<float>(boss->GetValueFromCombatUnit(Const::MaxHP)));
    Tween::Property(*tempHpFill, &Image::FillAmount, &Image::SetFillAmount, hpFill->FillAmount(), kFillSeconds)
        .Eased(easeType);
    return true;
}
