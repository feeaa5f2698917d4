/*
 * Maps layer names to numbers and reads single layers and sets of layers from content. Numbers
 * given by content or by NameLayer pass CheckedLayer before they are shifted into a mask, since a
 * shift by 32 or more is undefined.
 */
#include "engine/scene/layers.h"

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/reflect/value.h"

#include <map>

namespace engine {
namespace {

struct LayerNames {
    std::map<std::string, int, std::less<>> layers{{"Default", 0}};
};

Slot<LayerNames> names;

} // namespace

int CheckedLayer(int layer)
{
    if (layer < 0 || layer >= kLayerCount) {
        throw Error("layer {} is outside 0 to {}", layer, kLayerCount - 1);
    }
    return layer;
}

int LayerNamed(std::string_view name)
{
    const auto entry = names->layers.find(name);
    if (entry == names->layers.end()) {
        throw Error("unknown layer \"{}\"", name);
    }
    return entry->second;
}

void NameLayer(std::string name, int layer)
{
    // Naming a known name again moves it to the new number, and several names may share one
    // number.
    names->layers.insert_or_assign(std::move(name), CheckedLayer(layer));
}

int ReadLayer(const Value& value)
{
    int layer = 0;
    value.Blame([&] {
        // A number is tried before a name, so a layer named "3" could not be reached by that name
        // here.
        const std::optional<int> number = ParseInt(value.AsText());
        layer = number ? CheckedLayer(*number) : LayerNamed(value.text);
    });
    return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> layerNames)
{
    LayerMask mask;
    for (const std::string_view name : layerNames) {
        mask = mask | Only(LayerNamed(name));
    }
    return mask;
}

void ReadValue(LayerMask& out, const Value& value)
{
    if (value.kind == Value::Kind::Scalar) {
        out = value.text == "all" ? LayerMask::All() : LayerMask::Only(ReadLayer(value));
        return;
    }
    // Starts from the empty set: layers 0 and 2 give 1 | 4 = 5. Inside a list, "all" is looked up
    // like any other name.
    out = {};
    for (const Value& layer : value.AsList()) {
        out = out | LayerMask::Only(ReadLayer(layer));
    }
}

} // namespace engine
