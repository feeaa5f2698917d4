#pragma once

#include "engine/render/sprite.h"
#include "game/core/framework.h"

namespace ProjectVQ::Buff {

class BuffInstanceBase;
class BuffTicker;

using Unit = std::shared_ptr<CombatUnit>;

/// The description of a timed effect on a fighter. Buffs are told apart by the name of their file.
class BuffBase : public engine::Asset {
public:
    static void Describe(engine::Type<BuffBase>& type);

    virtual std::shared_ptr<BuffInstanceBase> CreateInstance(Unit from, Unit target) const = 0;
    /// Makes an instance and runs it for `aliveTime` seconds, or until stopped when that is negative.
    void Start(Unit from, Unit target, float aliveTime) const;

    float TriggerTimeGap() const { return m_triggerTimeGap; }
    int StackMaxCount() const { return m_stacckMaxCount; }

    engine::Sprite icon;

private:
    float m_triggerTimeGap = 0; ///< Seconds between ticks; 0 for none.
    int m_stacckMaxCount = 999; ///< How many one fighter may carry.
};

/// One buff on one fighter, and the registry of all that run. A `BuffTicker` starts, drives and ends it.
class BuffInstanceBase : public std::enable_shared_from_this<BuffInstanceBase> {
public:
    using List = std::vector<std::shared_ptr<BuffInstanceBase>>;

    static bool Have(std::string_view name, const Unit& unit) { return Find(name, unit) != nullptr; }
    /// Whether a buff of that class runs on the unit.
    template <std::derived_from<BuffInstanceBase> Kind>
    static bool Have(const Unit& unit)
    {
        return std::ranges::any_of(GetAll(unit), [](const auto& buff) { return dynamic_cast<Kind*>(buff.get()); });
    }

    /// These two take the first buff of that name.
    static engine::Ref<BuffTicker> GetTicker(std::string_view name, const Unit& unit);
    static bool Remove(std::string_view name, const Unit& unit);

    static List GetAll(const Unit& target);
    static void RemoveTargetAllBuff(const Unit& target);

    BuffInstanceBase(const BuffBase& asset, Unit from, Unit target);
    BuffInstanceBase(const BuffInstanceBase&) = delete;
    BuffInstanceBase& operator=(const BuffInstanceBase&) = delete;
    virtual ~BuffInstanceBase() = default;

    void Active();
    void Deactive();
    void Tick(float delta);

    const Unit& GetTargetCombatUnit() const { return m_target; }
    /// Who gave it.
    const Unit& GetFormCombatUnit() const { return m_from; }

    const std::string buffName;
    const int maxStack;
    const engine::Sprite icon;

protected:
    virtual void OnActive() = 0;
    virtual void OnDeactive() = 0;
    virtual void OnTrigger() {}

    const Unit m_from;
    const Unit m_target;

private:
    static inline engine::Slot<std::map<Unit, List>> m_unitToBuffs;

    static std::shared_ptr<BuffInstanceBase> Find(std::string_view name, const Unit& unit);

    const float m_triggerTimeGap;
    float m_timer = 0; ///< Seconds gathered toward the next tick.
    bool m_running = false;
};

} // namespace ProjectVQ::Buff
