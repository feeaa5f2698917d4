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

const Dressing* Draw(std::span<const Dressing> list, const Socket& socket, RandomSource& random)
{
    const Dressing* drawn = nullptr;
    float totalWeight = 0;
    for (const Dressing& entry : list) {
        const int lead = drawn ? entry.ConditionCount() - drawn->ConditionCount() : 1;
        if (lead < 0 || !entry.Suits(socket)) {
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
    std::map<std::pair<Socket::Kind, std::string>, std::vector<Vec3>> dressedByList;
    std::vector<PlacedProp> props;
    for (const Socket& socket : plan.sockets) {
        const LayoutTheme* theme = ThemeFor(socket, themes);
        const Dressing* entry = theme ? Draw(theme->ListFor(socket), socket, random) : nullptr;
        if (!entry) {
            continue;
        }
        const Vec3 position = Vec3(socket.position.x, 0, socket.position.y) * cellSize;
        std::vector<Vec3>& dressed = dressedByList[{socket.kind, socket.marker}];
        const auto crowds = [&](const Vec3& other) { return Distance(other, position) < entry->spacing; };
        if (entry->spacing > 0 && std::ranges::any_of(dressed, crowds)) {
            continue;
        }
        dressed.push_back(position);
        const Vec3 stretch = StretchOf(socket.kind, cellSize / theme->TileSize());
        props.push_back({entry->prop, PoseOf(*entry, position, socket.yaw, stretch)});
    }
    return props;
}

} // namespace engine
