/*
 * Ties prepared actions to their targets and runs them, testing each target just before its call,
 * since an earlier call may have destroyed it.
 */
#include "engine/reflect/action_list.h"

namespace engine {

BoundAction BoundAction::To(Object& target, PreparedAction action, std::string text)
{
    return {target, [action = std::move(action)](Object& object) { action(WholeObject(object)); }, std::move(text)};
}

void ActionList::Invoke() const
{
    for (const BoundAction& action : actions) {
        if (action.target) {
            Contain(action.text, [&action] { action.call(*action.target); });
        }
    }
}

} // namespace engine
