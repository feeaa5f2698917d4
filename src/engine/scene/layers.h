#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct Value;

inline constexpr int kLayerCount = 32;

/// Throws for a number that is no layer.
int CheckedLayer(int layer);

/// A node's layer is a number from 0 to 31; content/settings/layers.yaml names them. Throws for an unknown name.
int LayerNamed(std::string_view name);
void NameLayer(std::string name, int layer);

/// A layer as content writes it: by name or by number.
int ReadLayer(const Value& value);

/// A set of layers. Content writes a list of names, or "all".
struct LayerMask {
    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Only(int layer) { return {1U << layer}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }

    std::uint32_t bits = 0;
};

void ReadValue(LayerMask& out, const Value& value);

} // namespace engine
