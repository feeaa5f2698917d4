// The tasks that read and write a tree's own flag set. docs/enemies.md lists the tasks.

#include "game/combat/ai/ai_variable_bool.h"

using namespace engine;

enum class AIVariableType { Fear };
enum class isCase { isFalse, isTrue };

/// One flag and a value for it.
struct SetBools {
    static void Describe(Type<SetBools>& type)
    {
        type.Field("aIVariableType", &SetBools::aIVariableType);
        type.Field("thisCase", &SetBools::thisCase);
    }

    AIVariableType aIVariableType = AIVariableType::Fear;
    isCase thisCase = isCase::isFalse;
};

namespace {

/// A task on the flag set that the tree keeps in the variable `aISharedVariableBool`.
template <class Base>
class OnFlags : public Base {
public:
    static void Describe(Type<OnFlags>& type) { type.Field("aISharedVariableBool", &OnFlags::aISharedVariableBool); }

protected:
    bool& Flag(AIVariableType which) const
    {
        static constexpr std::array kFlags{&AIVariableBool::isFear};
        const auto* variable = this->Tree().template FindVariable<AISharedVariableBool>(aISharedVariableBool);
        if (!variable) {
            throw Error("the tree of {} has no flag set '{}'", this->Owner().Path(), aISharedVariableBool);
        }
        return (*variable->Value).*kFlags.at(static_cast<std::size_t>(which));
    }

private:
    std::string aISharedVariableBool{AISharedVariableBool::CharacterVariable};
};

} // namespace

class AIBoolCompare final : public OnFlags<BehaviorCondition> {
public:
    static void Describe(Type<AIBoolCompare>& type)
    {
        type.Extends<OnFlags>();
        type.Field("aIVariableType", &AIBoolCompare::aIVariableType);
        type.Field("thisCase", &AIBoolCompare::thisCase);
    }

private:
    bool Holds() override { return Flag(aIVariableType) == (thisCase == isCase::isTrue); }

    AIVariableType aIVariableType = AIVariableType::Fear;
    isCase thisCase = isCase::isFalse;
};

class AISetBool final : public OnFlags<BehaviorTask> {
public:
    static void Describe(Type<AISetBool>& type)
    {
        type.Extends<OnFlags>();
        type.MainField("setBools", &AISetBool::setBools);
    }

private:
    TaskStatus OnUpdate() override
    {
        for (const SetBools& entry : setBools) {
            Flag(entry.aIVariableType) = entry.thisCase == isCase::isTrue;
        }
        return TaskStatus::Success;
    }

    std::vector<SetBools> setBools;
};

ENGINE_REGISTER(AIBoolCompare);
ENGINE_REGISTER(AISetBool);
