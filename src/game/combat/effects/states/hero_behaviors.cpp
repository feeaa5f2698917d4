// The state behaviours of the hero's attacks and casts. Only content names them; see docs/enemies.md.

#include "engine/animation/animator.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/characters/hero_conditional_buff.h"
#include "game/combat/effects/nt_event_base.h"
#include "game/combat/items/weapon.h"
#include "game/ui/hud/buff_bar_view.h"

using namespace engine;
using ProjectVQ::Hero;

namespace {

Hero& HeroOf(const Animator& animator)
{
    return *animator.GetNode().FindInParents<Hero>();
}

} // namespace

namespace ProjectVQ::NormalizeEvent {

/// Sets the flag `trigger` in the tree of an item that the hero holds. A time of 0 acts on entry.
class NTEventSetBTWeaponBool final : public OncePerVisit {
public:
    enum class Weapon { mainHand, offHand };

    static inline Slot<Event<>> OnEventStateEnded;

    static void Describe(Type<NTEventSetBTWeaponBool>& type)
    {
        type.Extends<OncePerVisit>();
        type.Field("weapon", &NTEventSetBTWeaponBool::weapon);
        type.Field("trigger", &NTEventSetBTWeaponBool::trigger);
    }

    void OnStateEnter(Animator& animator, const StateInfo& state) override
    {
        OncePerVisit::OnStateEnter(animator, state);
        OnStateUpdate(animator, state);
    }

    void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) override { OnEventStateEnded->Raise(); }

private:
    void Act(Animator& animator) override
    {
        const Hero& hero = HeroOf(animator);
        const auto item = weapon == Weapon::mainHand ? hero.mainHand : hero.offHand;
        if (item && item->behaviorTree) {
            item->behaviorTree->SetBool(trigger, true);
        }
    }

    Weapon weapon = Weapon::mainHand;
    std::string trigger;
};

/// Gives a hero with "Frenzy" one more stack for the attack, and renews them all.
class NTEvent_AddFrenzyCount final : public OncePerVisit {
    static constexpr int kMostStacks = 10;

    void Act(Animator& animator) override
    {
        const Hero& hero = HeroOf(animator);
        if (hero.GetValueFromCombatUnit(Const::Frenzy) <= 0) {
            return;
        }
        const BuffBarView& bar = *BuffBarView::instance;
        bar.frenzyStack->SetActive(true);
        HeroConditionalBuff::instance->frenzyDuration = HeroConditionalBuff::kFullFrenzy;

        StatsField& stacks = hero.combatUnit->Base(Const::FrenzyStack);
        if (stacks.Value() < kMostStacks) {
            stacks.Add(1);
            bar.frenzyStackValue->SetText(std::to_string(stacks.Value()));
        }
    }
};

ENGINE_REGISTER(NTEventSetBTWeaponBool);
ENGINE_REGISTER(NTEvent_AddFrenzyCount);

} // namespace ProjectVQ::NormalizeEvent

/// Marks the moment at which the hero's spell is cast.
class NTEventSetSpellPoint final : public ProjectVQ::NormalizeEvent::OncePerVisit {
    void Act(Animator& animator) override { HeroOf(animator).characterBool->spellCastPoint = true; }
};

/// Ends the off-hand cast with its state.
class SetOffHandToFalse final : public StateBehavior {
public:
    void OnStateExit(Animator& animator, const StateInfo& /*state*/) override
    {
        const Hero& hero = HeroOf(animator);
        if (hero.offHand) {
            hero.offHand->castingOffhand = false;
        }
        hero.characterBool->isCastingOffHand = false;
    }
};

/// Keeps the hero walking ahead.
class ForceMove final : public StateBehavior {
public:
    void OnStateUpdate(Animator& animator, const StateInfo& /*state*/) override
    {
        Hero& hero = HeroOf(animator);
        hero.FreeMove(hero.GetNode().Forward() * kStickTilt);
    }

private:
    static constexpr float kStickTilt = 0.5F;
};

ENGINE_REGISTER(NTEventSetSpellPoint);
ENGINE_REGISTER(SetOffHandToFalse);
ENGINE_REGISTER(ForceMove);
