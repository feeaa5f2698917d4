/*
 * Gives a buff to actors that enter a trigger and pass the chance roll and the target test. An
 * entry only books the gift: a timer calls `Give` a moment later, which creates the buff, starts a
 * ticker and records both at the same index of two vectors. With `exitRemove`, leaving starts a
 * delayed removal that looks up the target's buffs there. The set of those inside and the
 * dictionary of removals settle what happens when entries, exits and delays overlap.
 */
#include "game/combat/hits/hit_box_gain_buff.h"

#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/buffs/buff_ticker.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

constexpr float kGiveDelay = 0.05F; ///< Seconds between an entry and its buff.

Ref<Actor> ActorOf(const Collider& body)
{
    return GameManager::Instance().ActorContainer.GetByGameObject(body.GetNode());
}

std::shared_ptr<CombatUnit> UnitOf(Ref<Actor> actor)
{
    return GameManager::Instance().CombatUnitContainer.GetByActor(actor);
}

/// Null for an actor that is not a fighter with a row.
const Data::CharacterData* RowOf(const Actor& actor)
{
    const auto* fighter = dynamic_cast<const Character*>(&actor);
    return fighter ? fighter->GetSource() : nullptr;
}

} // namespace

ENGINE_REGISTER(HitBox_GainBuff);

void HitBox_GainBuff::Describe(Type<HitBox_GainBuff>& type)
{
    type.Field("targetType", &HitBox_GainBuff::targetType);
    type.Field("buff", &HitBox_GainBuff::m_buff);
    type.Field("chance", &HitBox_GainBuff::m_chance);
    type.Field("aliveTime", &HitBox_GainBuff::m_aliveTime);
    type.Field("exitRemove", &HitBox_GainBuff::exitRemove);
    type.Field("exitRemoveDelay", &HitBox_GainBuff::exitRemoveDelay);
    type.Field("animEvents", &HitBox_GainBuff::animEvents);
}

void HitBox_GainBuff::SetOwner(Ref<Character> character)
{
    m_caster = character;
}

// The fallback is stored, so the hero stays the caster until `SetOwner` names another.
Ref<Actor> HitBox_GainBuff::Caster()
{
    if (!m_caster) {
        m_caster = Ref<Actor>(Hero::Instance);
    }
    return m_caster;
}

// The camp test has three outcomes: an actor without a row yields `nullopt`, which equals neither
// true nor false, so it counts as neither enemy nor friend. `entering` matters to `Friend` alone:
// a node tagged "Ally" is turned away on entry but passes on exit.
bool HitBox_GainBuff::Accepts(const Actor& caster, const Actor& target, bool entering) const
{
    const auto sameCamp = [&] {
        const Data::CharacterData* own = RowOf(caster);
        const Data::CharacterData* theirs = RowOf(target);
        return own && theirs ? std::optional(own->Camp == theirs->Camp) : std::nullopt;
    };
    switch (targetType) {
    case GainBuffType::All:
        return true;
    case GainBuffType::Enemy:
        return sameCamp() == false;
    case GainBuffType::Friend:
        return sameCamp() == true && !(entering && target.GetNode().HasTag("Ally"));
    case GainBuffType::Owner:
        return &caster == &target;
    }
    return false;
}

void HitBox_GainBuff::OnTriggerEnter(Collider& other)
{
    // With a chance of 0.25, a roll of 0.6 ends here and the body is not noted as inside.
    if (Random().Float(0, 1) > m_chance) {
        return;
    }
    const Ref<Actor> target = ActorOf(other);
    const Ref<Actor> caster = target ? Caster() : nullptr;
    if (caster && Accepts(*caster, *target, true)) {
        if (exitRemove) {
            // Noted before the delay, so that `Give` can tell whether the target left in the
            // meantime.
            m_inside.insert(target);
        }
        TimerManager::Schedule(kGiveDelay, IfAlive(*this, [this, caster, target] { Give(caster, target); }));
    }
}

void HitBox_GainBuff::Give(Ref<Actor> caster, Ref<Actor> target)
{
    const std::shared_ptr<CombatUnit> from = UnitOf(caster);
    const std::shared_ptr<CombatUnit> to = UnitOf(target);
    // The test is on the caster's own buffs: a caster that carries this buff itself gives none. One that has already
    // left again gets none either, as its removal has come and gone and nothing would take the buff back.
    const bool hasLeft = exitRemove && !m_inside.contains(target);
    if (m_buff && from && to && !hasLeft && !Buff::BuffInstanceBase::Have(m_buff->AssetName(), from)) {
        const std::shared_ptr<Buff::BuffInstanceBase> buff = m_buff->CreateInstance(from, to);
        Buff::BuffTicker& ticker = Buff::BuffTicker::GetUseableTicker();
        ticker.StartTick(buff, m_aliveTime);
        buffInstanceBases.push_back(buff);
        buffTickers.emplace_back(ticker);
        // `EndGiven` goes by target, so a removal still waiting from an earlier exit would end the
        // new buff too. With a delay of 2 seconds, a target that leaves at 10 and is given the
        // buff again at 11 would lose it at 12.
        if (const auto pending = buffExitDictionary.find(target); pending != buffExitDictionary.end()) {
            pending->second.Stop();
            buffExitDictionary.erase(pending);
        }
    }
    // Run even when the tests above withheld the buff.
    DoEvents(animEvents);
}

void HitBox_GainBuff::OnTriggerExit(Collider& other)
{
    const Ref<Actor> target = ActorOf(other);
    const Ref<Actor> caster = target ? Caster() : nullptr;
    if (!caster || !Accepts(*caster, *target, false) || !exitRemove) {
        return;
    }
    m_inside.erase(target);
    const RoutineHandle removal = StartRoutine(RemoveAfterDelay(UnitOf(target)));
    buffExitDictionary.try_emplace(target, removal);
}

Routine HitBox_GainBuff::RemoveAfterDelay(Unit target)
{
    co_await GameSeconds(exitRemoveDelay);
    // A target without a unit must stop here, since `EndGiven` takes null to mean everyone.
    if (target) {
        EndGiven(target);
    }
}

void HitBox_GainBuff::EndGiven(const Unit& target)
{
    // Runs backwards, so that erasing an entry shifts only those already visited. Both vectors
    // lose the same index, which keeps each buff beside its ticker.
    for (std::size_t index = buffInstanceBases.size(); index-- > 0;) {
        const std::shared_ptr<Buff::BuffInstanceBase> buff = buffInstanceBases[index];
        if (target && buff->GetTargetCombatUnit() != target) {
            continue;
        }
        // A ticker that has moved on to another buff is left to it.
        if (const Ref<Buff::BuffTicker> ticker = At(buffTickers, index);
            ticker && Buff::BuffTicker::GetTickerByBuffInstance(buff) == ticker) {
            ticker->Stop();
        }
        buffInstanceBases.erase(buffInstanceBases.begin() + static_cast<std::ptrdiff_t>(index));
        buffTickers.erase(buffTickers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void HitBox_GainBuff::OnDestroy()
{
    // Ends the buffs at once, without waiting for `exitRemoveDelay`. Without `exitRemove` they are
    // left to their tickers.
    if (exitRemove) {
        EndGiven(nullptr);
    }
}

} // namespace ProjectVQ::Bullet
