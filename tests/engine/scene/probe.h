#pragma once

#include "tests/support/world_test.h"

namespace tests {

/// Notes every notice it gets as "name.Notice", and then runs the hook that a test gave it for that notice.
class Probe : public engine::Component {
public:
    static inline std::vector<std::string> notices;

    std::map<std::string, std::function<void()>> hooks;
    /// The per-frame notices would drown the others, so they are noted only on request.
    bool notesFrames = false;

private:
    void OnWake() override { Note("Wake"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Step", notesFrames); }
    void OnUpdate() override { Note("Update", notesFrames); }
    void OnLateUpdate() override { Note("Late", notesFrames); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnQuit() override { Note("Quit"); }

    void Note(const std::string& notice, bool noted = true)
    {
        if (noted) {
            notices.push_back(GetNode().Name() + "." + notice);
        }
        if (const auto hook = hooks.find(notice); hook != hooks.end()) {
            hook->second();
        }
    }
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() { Probe::notices.clear(); }

    static Probe& AddProbe(std::string name, engine::Ref<engine::Node> parent = {})
    {
        return engine::Node::Create(std::move(name), parent).Add<Probe>();
    }

    /// The notices since the last call, joined by blanks.
    static std::string Notices() { return fmt::format("{}", fmt::join(std::exchange(Probe::notices, {}), " ")); }
};

} // namespace tests
