/*
 * Pairs the hero's stacking temporary stats with icons, by name. DoTempStats looks the stat up
 * through the uid kept beside its icon, and either adds to both or starts both afresh. RemoveAll
 * undoes them all; both reach the stats through Hero::Instance, which has to be set by then.
 */
#include "game/ui/hud/buff_bar_view.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/hero.h"

using namespace engine;
using ProjectVQ::Hero;

ENGINE_REGISTER(BuffItem);
ENGINE_REGISTER(BuffBarView);

void BuffItem::Describe(Type<BuffItem>& type)
{
    type.Field("icon", &BuffItem::icon);
    type.Field("valueText", &BuffItem::valueText);
}

void BuffItem::SetInit(const Sprite& sprite, int count)
{
    icon->SetSprite(sprite);
    // A reused icon may still hold an old count, so it starts from 0 again.
    value = 0;
    ValueChange(count);
}

void BuffItem::ValueChange(int add)
{
    // Taking 5 from 2 gives -3, which becomes 0 and hides the icon.
    value = std::max(WrappingAdd(value, add), 0);
    valueText->SetText(std::to_string(value));
    GetNode().SetActive(value > 0);
}

void BuffBarView::Describe(Type<BuffBarView>& type)
{
    type.Field("brawler", &BuffBarView::brawler);
    type.Field("brawlerTextValue", &BuffBarView::brawlerTextValue);
    type.Field("channelingAttackBoost", &BuffBarView::channelingAttackBoost);
    type.Field("channelingAttackBoostTextValue", &BuffBarView::channelingAttackBoostTextValue);
    type.Field("frenzyStack", &BuffBarView::frenzyStack);
    type.Field("frenzyStackValue", &BuffBarView::frenzyStackValue);
    type.Field("frenzyFill", &BuffBarView::frenzyFill);
    type.Field("stillWater", &BuffBarView::stillWater);
    type.Field("stillWaterValue", &BuffBarView::stillWaterValue);
    type.Field("buffPrefab", &BuffBarView::buffPrefab);
}

void BuffBarView::DoTempStats(const std::string& name, int times, const Sprite& icon)
{
    // Taking stacks from an unknown name would otherwise make an entry and an icon for nothing.
    if (times <= 0 && !buffItemDic.contains(name)) {
        return;
    }
    CombatUnit& stats = *Hero::Instance->GetCombatUnit();
    BuffItemWithID& entry = buffItemDic[name];
    if (const CombatUnit::Field stacks = stats.GetTempStatsByUID(entry.uid)) {
        stacks->Add(times);
        entry.buffItem->ValueChange(times);
        return;
    }
    // Reached when the hero has no stat under the kept uid; an icon from before is used again.
    if (!entry.buffItem) {
        entry.buffItem = Spawn(buffPrefab, {.parent = GetNode()});
    }
    entry.buffItem->SetInit(icon, times);
    entry.uid = stats.AddTempStats(name, times);
}

void BuffBarView::RemoveAll()
{
    // The map is emptied before the loop, which walks the old entries.
    for (const auto& [name, entry] : std::exchange(buffItemDic, {})) {
        entry.buffItem->GetNode().Destroy();
        Hero::Instance->GetCombatUnit()->RemoveTempStatsByUID(entry.uid);
    }
}

void BuffBarView::DisableAll() const
{
    for (const Ref<Node>& widget : {brawler, channelingAttackBoost, frenzyStack, stillWater}) {
        widget->SetActive(false);
    }
}
