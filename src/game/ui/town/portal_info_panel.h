#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// The sign at the town's portal.
class PortalInfoPanel : public engine::Component {
public:
    static void Describe(engine::Type<PortalInfoPanel>& type);

    /// Runs a frame after the sign is shown. The sign keeps the text that content gave it.
    void Set() const {}

private:
    void OnEnable() override;

    engine::Ref<engine::Text> m_highestLevelText;
};
