#pragma once

#include "engine/reflect/type.h"
#include "engine/scene/layers.h"

#include <array>

namespace engine {

/// Which layers meet, as triggers and as bodies. All do, but for the pairs that content lists as `Layer: [others]`.
class LayerMatrix {
public:
    LayerMask Meeting(int layer) const { return ~At(m_apart, layer); }
    void KeepApart(int layer, LayerMask others);

private:
    std::array<LayerMask, kLayerCount> m_apart{};
};

void ReadValue(LayerMatrix& out, const Value& value);

/// content/settings/physics.yaml.
struct PhysicsSettings {
    static void Describe(Type<PhysicsSettings>& type);

    /// The defaults when there is no such file.
    static PhysicsSettings Load();

    Vec3 gravity{0, -9.81F, 0};
    LayerMatrix apart;
};

} // namespace engine
