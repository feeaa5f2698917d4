#pragma once

#include "engine/layout/plan/flow.h"
#include "engine/reflect/asset.h"

namespace engine {

/// The rules for one kind of floor, as an asset.
class LayoutFlow final : public Asset, public Flow {
public:
    static void Describe(Type<LayoutFlow>& type);

    void OnLoaded() override { Check(); }
};

} // namespace engine
