#include "engine/navigation/crowd/avoidance.h"

#include "engine/base/error.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLookAhead = 0.6F;   ///< Metres of clear floor within which a neighbour matters.
constexpr float kBrakingTime = 0.15F; ///< Seconds in which a walker may close the gap to a neighbour.
constexpr float kSidestep = 0.7F;    ///< The share of the speed given up that goes sideways instead.
/// The share of its speed with which a walker still presses on, so that one who stands in a doorway is moved aside.
constexpr float kInsistence = 0.15F;
constexpr float kOtherStorey = 1.5F;
constexpr float kGoldenAngle = 137.5F;

bool GivesWay(const Walker& walker, const Walker& other)
{
    return walker.priority > 0 && walker.priority >= other.priority;
}

/// `toward` points at the other; `gap` is the floor between their rims, negative when they overlap.
void GiveWay(Walker& walker, const Walker& other, const Vec3& toward, float gap)
{
    if (gap < 0) {
        walker.shove += toward * gap * (GivesWay(other, walker) ? 0.5F : 1.0F);
    }
    if (walker.wayLeft <= gap) {
        return;
    }
    const float allowed = std::max({glm::dot(other.lastVelocity, toward) + std::max(gap, 0.0F) / kBrakingTime,
                                    glm::dot(walker.wish, toward) * kInsistence, 0.0F});
    const float excess = glm::dot(walker.velocity, toward) - allowed;
    if (excess <= 0) {
        return;
    }
    walker.velocity -= toward * excess;

    // Going round someone who stands on the goal would never end.
    if (walker.wayLeft > gap + 2 * (walker.radius + other.radius)) {
        const Vec3 right(toward.z, 0, -toward.x);
        walker.velocity += right * (glm::dot(walker.wish, right) < 0 ? -excess : excess) * kSidestep;
    }
}

void Meet(Walker& first, Walker& second, int pairNumber)
{
    const Vec3 offset = second.position - first.position;
    const float touching = first.radius + second.radius;
    const float distanceSquared = offset.x * offset.x + offset.z * offset.z;
    if (distanceSquared > (touching + kLookAhead) * (touching + kLookAhead) || std::abs(offset.y) > kOtherStorey) {
        return;
    }
    const float distance = std::sqrt(distanceSquared);
    const Vec3 toward =
        distance > 1e-4F ? Flat(offset) / distance : Yaw(kGoldenAngle * static_cast<float>(pairNumber)) * kForward;
    if (GivesWay(first, second)) {
        GiveWay(first, second, toward, distance - touching);
    }
    if (GivesWay(second, first)) {
        GiveWay(second, first, -toward, distance - touching);
    }
}

} // namespace

void Avoidance::Solve(std::span<Walker> walkers)
{
    float widest = 0;
    m_westToEast.clear();
    for (Walker& walker : walkers) {
        walker.velocity = walker.wish;
        walker.shove = {};
        widest = std::max(widest, walker.radius);
        m_westToEast.emplace_back(walker.position.x, Count(m_westToEast));
    }
    std::ranges::sort(m_westToEast);

    for (auto west = m_westToEast.begin(); west != m_westToEast.end(); ++west) {
        Walker& walker = walkers[west->second];
        const float limit = west->first + walker.radius + widest + kLookAhead;
        for (auto east = west + 1; east != m_westToEast.end() && east->first < limit; ++east) {
            Meet(walker, walkers[east->second], west->second + east->second);
        }
    }
    for (Walker& walker : walkers) {
        walker.velocity = ClampLength(walker.velocity, Length(walker.wish));
        walker.shove = ClampLength(walker.shove, std::max(walker.radius, widest));
    }
}

} // namespace engine
