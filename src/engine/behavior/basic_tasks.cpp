// The leaves that any tree may need. Only content names them; docs/engine/behavior.md lists them.

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/reflect/predicate.h"

// A namespace of their own, as the engine has another `Wait`.
namespace engine::tasks {
namespace {

using enum TaskStatus;

/// Written as a number, `true` or `false`.
struct NumberOrFlag {
    // Stays 1 when content gives no value.
    double number = 1;
};

void ReadValue(NumberOrFlag& out, const Value& value)
{
    // The text form is tried first, and `AsDouble` is asked only when that yields nothing.
    const auto number = ParseNumberOrFlag(value.AsText());
    out.number = number ? *number : value.AsDouble();
}

// Meant for `OnSetUp`, where the exception is caught and logged by the task's guard. A misspelt
// name thus shows before the first tick, and not only when its branch is reached.
void RequireVariable(const BehaviorTree& tree, const std::string& name)
{
    if (!tree.HasVariable(name)) {
        throw Error("the tree of {} has no variable '{}'", tree.GetNode().Path(), name);
    }
}

/// Game time that stands while the tree is suspended: `seconds`, or a random time from there to `upTo`.
class Wait final : public BehaviorTask {
public:
    static void Describe(Type<Wait>& type)
    {
        type.MainField("seconds", &Wait::m_seconds);
        type.Field("upTo", &Wait::m_upTo);
    }

private:
    void OnStart() override
    {
        // Drawn anew at each start, and from the shared source, so equal seeds wait equally long.
        m_left = m_upTo ? Random().Float(m_seconds, *m_upTo) : m_seconds;
        // With 1 second and frames of 0.25, `m_left` starts at 1.25. The update in the starting
        // tick brings it to 1 and the fourth after that to 0, a full second later. Without this
        // the wait would end a frame early.
        m_left += Time::Delta(); // The first update comes at once.
    }

    TaskStatus OnUpdate() override
    {
        m_left -= Time::Delta();
        return m_left > 0 ? Running : Success;
    }

    float m_seconds = 1;
    std::optional<float> m_upTo;
    // A double, as many small frame times are subtracted from it.
    double m_left = 0;
};

// It never finishes by itself, so only an abort ends it.
class WaitForever final : public BehaviorTask {
    TaskStatus OnUpdate() override { return Running; }
};

class RandomChance final : public BehaviorCondition {
public:
    static void Describe(Type<RandomChance>& type) { type.MainField("probability", &RandomChance::m_probability); }

private:
    // `Float` may return 1 itself, so a plain comparison could fail at probability 1. The first
    // test rules that out and also draws nothing, which leaves the shared sequence where it was.
    // Otherwise each evaluation draws again, so asking twice may give two answers.
    bool Holds() override { return m_probability >= 1 || Random().Float() < m_probability; }

    float m_probability = 0.5F;
};

class Call final : public BehaviorTask {
public:
    static void Describe(Type<Call>& type) { type.MainField("actions", &Call::m_actions); }

private:
    // Done within a single tick. If an action's exception gets out of `Invoke`, the task fails.
    TaskStatus OnUpdate() override
    {
        m_actions.Invoke();
        return Success;
    }

    ActionList m_actions;
};

/// Tests the tree's variables.
class If final : public BehaviorCondition {
public:
    static void Describe(Type<If>& type) { type.MainField("test", &If::m_test); }

private:
    void OnSetUp() override
    {
        // Checks the terms of all clauses up front, so that a wrong name is found even in a clause
        // that is seldom evaluated.
        for (const Predicate::Clause& clause : m_test.clauses) {
            for (const Predicate::Term& term : clause) {
                RequireVariable(Tree(), term.name);
            }
        }
    }

    bool Holds() override
    {
        // Variables are looked up at each test, so a condition that is asked again sees their
        // current values.
        return m_test.FindHolding([this](const Predicate::Term& term) { return Tree().GetNumber(term.name); });
    }

    Predicate m_test;
};

class SetVariable final : public BehaviorTask {
public:
    static void Describe(Type<SetVariable>& type)
    {
        type.MainField("name", &SetVariable::m_name);
        type.Field("value", &SetVariable::m_value);
        type.Field("add", &SetVariable::m_add);
    }

private:
    void OnSetUp() override { RequireVariable(Tree(), m_name); }

    TaskStatus OnUpdate() override
    {
        // `add` wins over `value`: a variable at 3 with an `add` of -1 becomes 2, and `value` is
        // then ignored. With neither given, the variable becomes 1.
        Tree().SetNumber(m_name, m_add ? Tree().GetNumber(m_name) + *m_add : m_value.number);
        return Success;
    }

    std::string m_name;
    NumberOrFlag m_value;
    std::optional<double> m_add;
};

/// A task on the `animator` that content names; otherwise on the owner's or, as for a held item, the nearest above it.
template <class Base>
class OnAnimator : public Base {
public:
    static void Describe(Type<OnAnimator>& type) { type.Field("animator", &OnAnimator::m_animator); }

protected:
    Animator& GetAnimator()
    {
        // `this->` is required because `Base` is a template parameter, and its members are not
        // found by plain name.
        const Node& owner = this->Owner();
        // The search runs on first use and its result is kept. A `Ref` reads as empty once its
        // target is destroyed, so the next call searches again. Parents are tried only when the
        // search downwards found nothing.
        m_animator = m_animator ? m_animator : owner.FindInChildren<Animator>();
        m_animator = m_animator ? m_animator : owner.FindInParents<Animator>();
        // Throws when there is no animator at all, which the guard around the update logs and
        // turns into a failure.
        return *m_animator;
    }

private:
    Ref<Animator> m_animator;
};

/// Tests an animator's parameters.
class IfAnimator final : public OnAnimator<BehaviorCondition> {
public:
    static void Describe(Type<IfAnimator>& type)
    {
        // Takes over the `animator` field that the base describes. Each task built on `OnAnimator`
        // needs this line for content to be able to set it.
        type.Extends<OnAnimator>();
        type.MainField("test", &IfAnimator::m_test);
    }

private:
    bool Holds() override
    {
        // Resolved once before the test, so a missing animator is an error whatever the predicate
        // contains.
        Animator& animator = GetAnimator();
        return m_test.FindHolding([&](const Predicate::Term& term) { return animator.GetParameter(term.name); });
    }

    Predicate m_test;
};

class IfAnimatorState final : public OnAnimator<BehaviorCondition> {
public:
    static void Describe(Type<IfAnimatorState>& type)
    {
        type.Extends<OnAnimator>();
        type.MainField("state", &IfAnimatorState::m_state);
        type.Field("layer", &IfAnimatorState::m_layer);
    }

private:
    bool Holds() override { return GetAnimator().IsInState(m_state, m_layer); }

    std::string m_state;
    int m_layer = 0;
};

/// Without a `value` it sets a flag or a trigger.
class SetAnimatorParameter final : public OnAnimator<BehaviorTask> {
public:
    static void Describe(Type<SetAnimatorParameter>& type)
    {
        type.Extends<OnAnimator>();
        type.MainField("name", &SetAnimatorParameter::m_name);
        type.Field("value", &SetAnimatorParameter::m_value);
    }

private:
    TaskStatus OnUpdate() override
    {
        // Flags, triggers and numbers all go through this one numeric call.
        GetAnimator().SetParameter(m_name, m_value.number);
        return Success;
    }

    std::string m_name;
    NumberOrFlag m_value;
};

class PlayAnimatorState final : public OnAnimator<BehaviorTask> {
public:
    static void Describe(Type<PlayAnimatorState>& type)
    {
        type.Extends<OnAnimator>();
        type.MainField("state", &PlayAnimatorState::m_state);
    }

private:
    TaskStatus OnUpdate() override
    {
        // Succeeds as soon as the state is requested and does not wait for it to end.
        GetAnimator().Play(m_state);
        return Success;
    }

    std::string m_state;
};

// The classes sit in an unnamed namespace and cannot be named from other sources, so a new task
// needs its own line here to be usable from content.
ENGINE_REGISTER(Wait);
ENGINE_REGISTER(WaitForever);
ENGINE_REGISTER(RandomChance);
ENGINE_REGISTER(Call);
ENGINE_REGISTER(If);
ENGINE_REGISTER(SetVariable);
ENGINE_REGISTER(IfAnimator);
ENGINE_REGISTER(IfAnimatorState);
ENGINE_REGISTER(SetAnimatorParameter);
ENGINE_REGISTER(PlayAnimatorState);

} // namespace
} // namespace engine::tasks
