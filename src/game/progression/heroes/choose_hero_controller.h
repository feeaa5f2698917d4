#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {
class Hero;
}

/// A tester's switch: the key H replaces the hero by the next one of its list, where it stands. Nothing is saved.
class ChooseHeroController : public engine::Component {
public:
    static void Describe(engine::Type<ChooseHeroController>& type);

private:
    void OnUpdate() override;
    void SwitchToNext();

    std::vector<engine::Ref<ProjectVQ::Hero>> heroes; ///< Templates.
    int m_next = 1;
};
