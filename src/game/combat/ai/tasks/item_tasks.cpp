// The tasks for the trees of items, which watch and steer the hero who holds them. docs/enemies.md lists the tasks.

#include "engine/animation/animator.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/items/weapon.h"
#include "game/core/data/reward_tables.h"
#include "game/ui/toasts/hint_view.h"

using namespace engine;

namespace {

/// A task of the item that owns the tree, unless content names another.
template <class Base>
class OfWeapon : public Base {
public:
    static void Describe(Type<OfWeapon>& type) { type.Field("weapon", &OfWeapon::weapon); }

protected:
    // The lookup runs only when content names no weapon, and its result is kept for later starts.
    // The tasks below reach the hero through `weapon`, so a derived task that overrides this has
    // to call it before anything else.
    void OnStart() override
    {
        if (!weapon) {
            weapon = this->Owner().template Find<Weapon>();
        }
    }

    // Needs a weapon that has a hero, and a hero whose `characterBool` is set.
    AIVariableBool& Flags() const { return *weapon->hero->characterBool; }

    /// The hero's flag that stands at the enumerator's place in `flags`.
    template <class Enum, std::size_t Count>
    bool& Flag(const std::array<bool AIVariableBool::*, Count>& flags, Enum which) const
    {
        // at() throws when an enumerator has no slot in the table, where a plain index would read
        // past its end.
        return Flags().*flags.at(static_cast<std::size_t>(which));
    }

    Ref<Weapon> weapon;
};

// Indexed by CompareInputBool::CheckBool, so both lists must keep the same order: isMouseUp is 3
// and picks the fourth entry.
constexpr std::array kInputFlags{&AIVariableBool::isTap, &AIVariableBool::isHeld, &AIVariableBool::isDragingAfterHeld,
                                 &AIVariableBool::isMouseUp};
// Shared by CheckSpellPoint and SetSpellPoint, whose enums both index it, so a flag put in the
// middle would shift the meaning of both. The last slot, 4, is reached only through
// SetSkillState::tap.
constexpr std::array kSpellFlags{&AIVariableBool::spellPrepPoint, &AIVariableBool::spellStartPoint,
                                 &AIVariableBool::spellCastPoint, &AIVariableBool::spellEndPoint,
                                 &AIVariableBool::isTap};

} // namespace

// Compares one input flag of the hero with `compareTo`. With the defaults it holds while isTap is
// false.
class CompareInputBool final : public OfWeapon<BehaviorCondition> {
public:
    enum class CheckBool { isTap, isHeld, isDragingAfterHeld, isMouseUp };

    static void Describe(Type<CompareInputBool>& type)
    {
        type.Extends<OfWeapon>();
        type.Field("checkBool", &CompareInputBool::checkBool);
        type.Field("compareTo", &CompareInputBool::compareTo);
    }

private:
    bool Holds() override { return Flag(kInputFlags, checkBool) == compareTo; }

    CheckBool checkBool = CheckBool::isTap;
    bool compareTo = false;
};

class CheckSpellPoint final : public OfWeapon<BehaviorCondition> {
public:
    enum class SpellPoint { spellPrepPoint, spellStartPoint, spellCastPoint, spellEndPoint };

    static void Describe(Type<CheckSpellPoint>& type)
    {
        type.Extends<OfWeapon>();
        type.Field("checkSpellPoint", &CheckSpellPoint::checkSpellPoint);
        type.Field("compareTo", &CheckSpellPoint::compareTo);
    }

private:
    bool Holds() override { return Flag(kSpellFlags, checkSpellPoint) == compareTo; }

    SpellPoint checkSpellPoint = SpellPoint::spellPrepPoint;
    bool compareTo = false;
};

// Writes one flag and succeeds in the same update. The flag lives on the hero rather than in the
// task, so other tasks see it: setting startPoint also keeps CheckMana from showing its hint.
class SetSpellPoint final : public OfWeapon<BehaviorTask> {
public:
    enum class SetSkillState { prepPoint, startPoint, castPoint, endPoint, tap };

    static void Describe(Type<SetSpellPoint>& type)
    {
        type.Extends<OfWeapon>();
        type.Field("setState", &SetSpellPoint::setState);
        type.Field("setTo", &SetSpellPoint::setTo);
    }

private:
    TaskStatus OnUpdate() override
    {
        Flag(kSpellFlags, setState) = setTo;
        return TaskStatus::Success;
    }

    SetSkillState setState = SetSkillState::prepPoint;
    bool setTo = false;
};

/// Tests the hero's mana. When it is short of the item's cost before a cast has started, the player is told.
class CheckMana final : public OfWeapon<BehaviorCondition> {
public:
    enum class CheckType { activationCost, isOutOfMana, haveMana };

    static void Describe(Type<CheckMana>& type)
    {
        type.Extends<OfWeapon>();
        type.MainField("checkType", &CheckMana::checkType);
        type.Field("haveMana", &CheckMana::haveMana);
    }

private:
    // The limit is inclusive: 10 mana counts as out of mana, 11 does not.
    static constexpr int kAsGoodAsEmpty = 10;

    bool Holds() override
    {
        const int mana = weapon->hero->GetValueFromCombatUnit(Const::Mana);
        if (checkType == CheckType::activationCost) {
            return CanPayWith(mana);
        }
        // `haveMana` is an inclusive minimum: a value of 30 holds at 30 mana and fails at 29.
        return checkType == CheckType::isOutOfMana ? mana <= kAsGoodAsEmpty : haveMana <= static_cast<float>(mana);
    }

    // Mana equal to the cost is enough. Until spellStartPoint is set, each failing test plays the
    // hint; after that the test fails silently.
    bool CanPayWith(int mana) const
    {
        const bool canPay = weapon->Row().SpecialAttackManaCost * Weapon::kManaPerCost <= mana;
        if (!canPay && !Flags().spellStartPoint) {
            HintView::instance->PlayHint("HintView_NotEnoughMana");
        }
        return canPay;
    }

    CheckType checkType = CheckType::activationCost;
    // Read only when `checkType` is haveMana.
    float haveMana = 0;
};

/// Holds once in each visit of a state of the hero's animation, when that has played for a while.
class CheckAnimatorState final : public OfWeapon<BehaviorCondition> {
public:
    static void Describe(Type<CheckAnimatorState>& type)
    {
        type.Extends<OfWeapon>();
        type.Field("animator", &CheckAnimatorState::animator);
        type.Field("animState", &CheckAnimatorState::animState);
        type.Field("normalizedTime", &CheckAnimatorState::normalizedTime);
    }

private:
    bool Holds() override
    {
        const StateInfo state = (animator ? animator : weapon->hero->animator)->State();
        if (state.name != animState) {
            // Seeing another state re-arms the condition. This happens only during a test, so a
            // change of state that falls between two tests goes unnoticed.
            triggered = false;
            return false;
        }
        // Length times normalized time gives the seconds played: a state of 2 s at 0.75 has played
        // 1.5 s, which passes a threshold of 1. The exchange must stay on the right of &&, or a
        // test made too early would use up the one trigger of this visit.
        return normalizedTime < state.length * state.normalizedTime && !std::exchange(triggered, true);
    }

    Ref<Animator> animator; ///< In place of the hero's.
    std::string animState;
    float normalizedTime = 0; ///< Seconds, despite its name.
    bool triggered = false;
};

ENGINE_REGISTER(CompareInputBool);
ENGINE_REGISTER(CheckSpellPoint);
ENGINE_REGISTER(SetSpellPoint);
ENGINE_REGISTER(CheckMana);
ENGINE_REGISTER(CheckAnimatorState);
