#include "engine/layout/dress_floor.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps the dressing's draws apart from the plan's, which start from the same seed.
constexpr std::uint64_t kDressingStream = 1ULL << 32;

const LayoutTheme* ThemeFor(const Socket& socket, std::span<const std::shared_ptr<LayoutTheme>> themes)
{
    const auto theme = std::find_if(themes.rbegin(), themes.rend(),
                                    [&](const auto& each) { return each && !each->ListFor(socket).empty(); });
    return theme == themes.rend() ? nullptr : theme->get();
}

/// Where each template that wants spacing has been put so far.
using Spots = std::map<Ref<Node>, std::vector<Vec3>>;

bool IsCrowded(const Dressing& entry, const Vec3& position, const Spots& taken)
{
    const auto spots = taken.find(entry.prop);
    const auto isNear = [&](const Vec3& other) { return Distance(other, position) < entry.spacing; };
    return spots != taken.end() && std::ranges::any_of(spots->second, isNear);
}

/// An entry that is crowded here sits the draw out, so that another takes the place and no floor is left with a hole.
const Dressing* Draw(std::span<const Dressing> list, const Socket& socket, const Vec3& position, const Spots& taken,
                     RandomSource& random)
{
    const Dressing* drawn = nullptr;
    float totalWeight = 0;
    for (const Dressing& entry : list) {
        const int lead = drawn ? entry.ConditionCount() - drawn->ConditionCount() : 1;
        if (lead < 0 || !entry.Suits(socket) || IsCrowded(entry, position, taken)) {
            continue;
        }
        // Each entry takes over with its share of the weight so far, which draws in proportion in one pass.
        totalWeight = (lead > 0 ? 0 : totalWeight) + entry.weight;
        if (lead > 0 || random.Float(0, totalWeight) < entry.weight) {
            drawn = &entry;
        }
    }
    return drawn && (drawn->chance >= 1 || random.Float() < drawn->chance) ? drawn : nullptr;
}

/// What must meet its neighbours without a gap grows with the cell.
Vec3 StretchOf(Socket::Kind kind, float ratio)
{
    if (kind == Socket::Kind::Floor || kind == Socket::Kind::Outside) {
        return {ratio, 1, ratio};
    }
    return {kind == Socket::Kind::Wall || kind == Socket::Kind::Doorway ? ratio : 1, 1, 1};
}

PropPose PoseOf(const Dressing& entry, const Vec3& position, float yaw, const Vec3& stretch)
{
    const Node& original = *entry.prop;
    const Quat facing = Yaw(yaw);
    PropPose pose{.position = position + facing * (entry.offset + original.LocalPosition()),
                  .rotation = facing * entry.rotation * original.LocalRotation(),
                  .scale = stretch * entry.scale * original.LocalScale()};
    if (entry.rule) {
        Contain("A transform rule", [&] { entry.rule->Adjust(pose); });
    }
    return pose;
}

} // namespace

std::vector<PlacedProp> DressFloor(const FloorPlan& plan, std::span<const std::shared_ptr<LayoutTheme>> themes,
                                   float cellSize, std::uint32_t seed)
{
    RandomSource random(kDressingStream | seed);
    Spots taken;
    std::vector<PlacedProp> props;
    for (const Socket& socket : plan.sockets) {
        const LayoutTheme* theme = ThemeFor(socket, themes);
        const Vec3 position = Vec3(socket.position.x, 0, socket.position.y) * cellSize;
        const Dressing* entry = theme ? Draw(theme->ListFor(socket), socket, position, taken, random) : nullptr;
        if (!entry) {
            continue;
        }
        if (entry->spacing > 0) {
            taken[entry->prop].push_back(position);
        }
        const Vec3 stretch = StretchOf(socket.kind, cellSize / theme->TileSize());
        props.push_back({entry->prop, PoseOf(*entry, position, socket.yaw, stretch)});
    }
    return props;
}

} // namespace engine
