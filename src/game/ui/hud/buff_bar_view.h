#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <map>

namespace engine {
class Image;
class Text;
} // namespace engine

/// One icon of the buff bar with its count. It shows while the count is above 0.
class BuffItem : public engine::Component {
public:
    static void Describe(engine::Type<BuffItem>& type);

    void SetInit(const engine::Sprite& sprite, int count);
    void ValueChange(int add);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> valueText;
    int value = 0;
};

/// An icon, and the id of the hero's temporary stat that it counts.
struct BuffItemWithID {
    std::string uid;
    engine::Ref<BuffItem> buffItem;
};

/// The hero's stacks of temporary stats, and four fixed widgets that the conditional buffs fill themselves.
class BuffBarView : public engine::Component {
public:
    static inline engine::Ref<BuffBarView> instance;

    static void Describe(engine::Type<BuffBarView>& type);

    /// Adds `times` stacks, which may be negative, to the hero's temporary stat `name` and to its icon.
    void DoTempStats(const std::string& name, int times, const engine::Sprite& icon = {});
    /// Takes back every stack.
    void RemoveAll();
    /// Hides the four fixed widgets.
    void DisableAll() const;

    engine::Ref<engine::Node> brawler;
    engine::Ref<engine::Text> brawlerTextValue;
    engine::Ref<engine::Node> channelingAttackBoost;
    engine::Ref<engine::Text> channelingAttackBoostTextValue;
    engine::Ref<engine::Node> frenzyStack;
    engine::Ref<engine::Text> frenzyStackValue;
    engine::Ref<engine::Image> frenzyFill;
    engine::Ref<engine::Node> stillWater;
    engine::Ref<engine::Text> stillWaterValue;

private:
    void OnWake() override { instance = this; }

    engine::Ref<BuffItem> buffPrefab;
    std::map<std::string, BuffItemWithID> buffItemDic;
};
