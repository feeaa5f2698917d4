/*
 * Reads gravity and the layer pairs that ignore each other from content, and keeps the struct's
 * defaults when there is no such file.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/content.h"

namespace engine {

void LayerMatrix::KeepApart(int layer, LayerMask others)
{
    At(m_apart, layer).bits |= others.bits;
    // Marks the pair from the other side too, so either layer may list it: layer 2 with others {5}
    // also sets bit 2 in m_apart[5].
    for (int other = 0; other < Count(m_apart); ++other) {
        if (others.Has(other)) {
            m_apart[other].bits |= LayerMask::Only(layer).bits;
        }
    }
}

void ReadValue(LayerMatrix& out, const Value& value)
{
    out = {};
    for (const Value::Entry& entry : value.AsMap()) {
        LayerMask others;
        ReadValue(others, entry.value);
        entry.value.Blame([&] { out.KeepApart(LayerNamed(entry.key), others); });
    }
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type)
{
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("apart", &PhysicsSettings::apart);
}

PhysicsSettings PhysicsSettings::Load()
{
    constexpr std::string_view kPath = "settings/physics";
    return Content::Has(kPath) ? Content::ReadSettings<PhysicsSettings>(kPath) : PhysicsSettings();
}

} // namespace engine
