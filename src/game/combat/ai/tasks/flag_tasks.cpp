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
    bool Holds() override
    {
        bool2 = thisCase == isCase::isTrue;
        bool1 = Flag(aIVariableType);
        return bool1 == bool2;
    }

    AIVariableType aIVariableType = AIVariableType::Fear;
    isCase thisCase = isCase::isFalse;
    bool bool1 = false; ///< The flag, as last read.
    bool bool2 = false; ///< The value it was compared with.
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
            bool2 = entry.thisCase == isCase::isTrue;
            Flag(entry.aIVariableType) = bool2;
        }
        return TaskStatus::Success;
    }

    std::vector<SetBools> setBools;
    bool bool2 = false; ///< The value last written.
};

ENGINE_REGISTER(AIBoolCompare);
ENGINE_REGISTER(AISetBool);
