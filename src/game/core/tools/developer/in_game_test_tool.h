#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace Pellorin::GameCore::Ingame {
class CombatUnit;
}

namespace ProjectVQ {

/// Developer keys, read while F1 has opened them: G and U add gold and hammers, V wounds the hero, S and D raise and
/// lower the shield. It stands in the developer scene, which only a debug build loads.
class InGameTestTool : public engine::Component {
public:
    static void Describe(engine::Type<InGameTestTool>& type);

    static engine::Task<> StartAddGold(int value);
    static engine::Task<> StartAddHammer(int value);

private:
    void OnUpdate() override;
    static void HandleKeys();
    static Pellorin::GameCore::Ingame::CombatUnit& HeroUnit();
    static void ChangeHero(std::string_view tag, int add, int min);
};

} // namespace ProjectVQ
