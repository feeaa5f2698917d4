#include "engine/behavior/behavior_tree.h"

#include "engine/base/slot.h"
#include "engine/reflect/predicate.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

Slot<Roster<BehaviorTree, Phase::Behavior>> trees;

} // namespace

void Codec<TreeVariable>::Read(TreeVariable& out, const Value& value, Resolver& resolver)
{
    if (const auto number = ParseNumberOrFlag(value.text)) {
        out.number = *number;
    } else {
        Codec<std::unique_ptr<SharedVariable>>::Read(out.object, value, resolver);
    }
}

void Codec<TreeVariable>::Copy(TreeVariable& to, const TreeVariable& from, const Twins& twins)
{
    to.number = from.number;
    Codec<std::unique_ptr<SharedVariable>>::Copy(to.object, from.object, twins);
}

ENGINE_REGISTER(BehaviorTree);

void BehaviorTree::Describe(Type<BehaviorTree>& type)
{
    type.Field("root", &BehaviorTree::m_root);
    type.Field("variables", &BehaviorTree::m_variables);
    type.Field("repeat", &BehaviorTree::m_repeat);
    type.Action("Suspend", &BehaviorTree::Suspend);
    type.Action("Resume", &BehaviorTree::Resume);
}

double BehaviorTree::GetNumber(std::string_view name) const
{
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? 0 : found->second.number;
}

void BehaviorTree::SetNumber(std::string_view name, double value)
{
    if (const auto found = m_variables.find(name); found != m_variables.end()) {
        found->second.number = value;
    }
}

void BehaviorTree::Step()
{
    // Tasks rely on what the components around them do at their start.
    if (!m_root || !m_started || m_suspended || m_finished) {
        return;
    }
    m_ticking = true;
    if (!std::exchange(m_isSetUp, true)) {
        m_root->SetUp(*this);
    }
    m_finished = m_root->Tick() != TaskStatus::Running && !m_repeat;
    m_ticking = false;
    SettleAbort();
}

void BehaviorTree::OnEnable()
{
    trees->Join(*this);
}

void BehaviorTree::OnDisable()
{
    m_suspended = false;
    // When the owner is going away, so may be all that an abort would tidy up.
    m_abortOwed = !IsDoomed() && !Runtime::Current().IsEnding();
    if (!m_ticking) {
        SettleAbort();
    }
}

/// A task that disables its own tree is aborted only once it has returned.
void BehaviorTree::SettleAbort()
{
    if (std::exchange(m_abortOwed, false) && m_root && IsAlive()) {
        m_finished = false;
        m_root->Abort();
    }
}

} // namespace engine
