#pragma once

#include "engine/async/routine.h"
#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"
#include "game/core/framework.h"

namespace ProjectVQ::Buff {
class BuffBase;
class BuffInstanceBase;
class BuffTicker;
} // namespace ProjectVQ::Buff

namespace ProjectVQ::Bullet {

/// Who a buff zone gives its buff to, as seen from its caster.
enum class GainBuffType { All, Enemy, Friend, Owner };

/// A zone that gives a buff to those who enter it, and may take it away again some time after they have left.
class HitBox_GainBuff : public engine::Component, public IOwnerSettable {
public:
    static void Describe(engine::Type<HitBox_GainBuff>& type);

    void SetOwner(engine::Ref<Character> character) override;
    void LookAtPoint(engine::Node& /*transform*/, const engine::Vec3& /*point*/) {}

private:
    using Unit = std::shared_ptr<CombatUnit>;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    /// The caster, or the hero when the zone has none.
    engine::Ref<Actor> Caster();
    bool Accepts(const Actor& caster, const Actor& target, bool entering) const;
    void Give(engine::Ref<Actor> caster, engine::Ref<Actor> target);
    engine::Routine RemoveAfterDelay(Unit target);
    /// Ends the buffs given to `target`, or to everyone when it is null.
    void EndGiven(const Unit& target);

    GainBuffType targetType = GainBuffType::All;
    engine::Ref<Actor> m_caster;
    std::shared_ptr<Buff::BuffBase> m_buff;
    float m_chance = 1;        ///< From 0 to 1, that an entering body is considered.
    float m_aliveTime = -1;    ///< Seconds that each given buff lasts; negative: until taken away.
    bool exitRemove = false;   ///< Leaving takes the buff away,
    float exitRemoveDelay = 0; ///< so many seconds later.
    EZEventList animEvents;    ///< Run at each accepted entry.

    std::map<engine::Ref<Actor>, engine::RoutineHandle> buffExitDictionary;
    std::set<engine::Ref<Actor>> m_inside; ///< Those that have entered and not left, when leaving takes the buff back.
    std::vector<std::shared_ptr<Buff::BuffInstanceBase>> buffInstanceBases;
    std::vector<engine::Ref<Buff::BuffTicker>> buffTickers; ///< Beside the buffs they run.
};

} // namespace ProjectVQ::Bullet
