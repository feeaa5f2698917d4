#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Draws another tip each time it is shown.
class TipView : public engine::Component {
public:
    static void Describe(engine::Type<TipView>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::Text> tipsText;
};
