#pragma once

#include "game/core/tools/persistent_singleton.h"

/// An always active component, made on first use, on which plain objects and hidden views run their routines.
template <class Runner>
class RoutineHost : public engine::Component {
public:
    static Runner& Instance()
    {
        return m_instance ? *m_instance : engine::Node::Create("[General Coroutine Runner]").template Add<Runner>();
    }

private:
    static inline engine::Ref<Runner> m_instance;

    void OnWake() override { BecomePersistentInstance(m_instance, static_cast<Runner&>(*this)); }
};

namespace DrommelGameCore::Static {

/// The host of the game's own routines.
class GeneralCoroutineRunner : public RoutineHost<GeneralCoroutineRunner> {};

} // namespace DrommelGameCore::Static

namespace Pellorin::GeneralGameTool {

/// The host of the monetization layer's routines, which stopping the game's routines does not touch.
class GeneralCoroutineRunner : public RoutineHost<GeneralCoroutineRunner> {};

} // namespace Pellorin::GeneralGameTool

namespace SARVIKMonetization {
using Pellorin::GeneralGameTool::GeneralCoroutineRunner;
}

/// Runs a routine that no scene load and no hidden view stops.
inline engine::RoutineHandle StartOnRunner(engine::Routine routine)
{
    return DrommelGameCore::Static::GeneralCoroutineRunner::Instance().StartRoutine(std::move(routine));
}
