#include "engine/navigation/crowd/avoidance.h"

#include "engine/base/error.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLookAhead = 0.6F;    ///< Metres of clear floor within which a neighbour matters.
constexpr float kBrakingTime = 0.15F; ///< Seconds in which a walker may close the gap to a neighbour.
constexpr float kSidestep = 0.7F;     ///< The share of the speed given up that goes sideways instead.
constexpr float kInsistence = 0.15F;  ///< The share of its speed with which a walker moves someone out of its way.
constexpr float kCreep = 0.01F;       ///< Metres a second by which a limit may be broken, so that nobody locks solid.
constexpr float kExactGoal = 0.1F;    ///< A stopping distance up to this means the very spot.
constexpr float kGatheringSpread = 2.5F;
constexpr float kOtherStorey = 1.5F;
constexpr float kGoldenAngle = 137.5F;

bool GivesWay(const Walker& walker, const Walker& other)
{
    return walker.priority > 0 && walker.priority >= other.priority;
}

/// Those who gather at one place wait their turn; if they pressed on, a crowd would sweep its quarry along.
bool QueuesBehind(const Walker& walker, const Walker& other)
{
    return Distance(walker.goal, other.goal) < (walker.stoppingDistance - kExactGoal) * kGatheringSpread;
}

} // namespace

void Avoidance::Solve(std::span<Walker> walkers)
{
    float widest = 0;
    m_westToEast.clear();
    m_limits.clear();
    for (Walker& walker : walkers) {
        walker.velocity = walker.wish;
        walker.shove = {};
        widest = std::max(widest, walker.radius);
        m_westToEast.emplace_back(walker.position.x, Count(m_westToEast));
    }
    std::ranges::sort(m_westToEast);

    for (auto west = m_westToEast.begin(); west != m_westToEast.end(); ++west) {
        Walker& walker = walkers[west->second];
        const float farthest = west->first + walker.radius + widest + kLookAhead;
        for (auto east = west + 1; east != m_westToEast.end() && east->first < farthest; ++east) {
            Meet(walker, walkers[east->second], west->second + east->second);
        }
    }
    EnforceLimits();
    for (Walker& walker : walkers) {
        walker.velocity = ClampLength(walker.velocity, Length(walker.wish));
        walker.shove = ClampLength(walker.shove, widest);
    }
}

void Avoidance::Meet(Walker& first, Walker& second, int pairNumber)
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

/// `toward` points at the other; `gap` is the floor between their rims, negative when they overlap.
void Avoidance::GiveWay(Walker& walker, const Walker& other, const Vec3& toward, float gap)
{
    if (gap < 0) {
        walker.shove += toward * gap * (GivesWay(other, walker) ? 0.5F : 1.0F);
    }
    if (walker.wayLeft <= std::max(gap, 0.0F)) {
        return;
    }
    const float closing = glm::dot(walker.wish, toward);
    const float allowed = std::max({glm::dot(other.lastVelocity, toward) + std::max(gap, 0.0F) / kBrakingTime,
                                    QueuesBehind(walker, other) ? 0 : closing * kInsistence, 0.0F});
    m_limits.push_back({&walker, toward, allowed});

    // Going round someone who stands on the goal would never end.
    if (closing > allowed && Distance(other.position, walker.goal) > walker.radius + other.radius) {
        const Vec3 right(toward.z, 0, -toward.x);
        walker.velocity += right * (glm::dot(walker.wish, right) < 0 ? -kSidestep : kSidestep) * (closing - allowed);
    }
}

/// Sliding past one neighbour may head into another, so what sliding cannot settle is settled by slowing down.
void Avoidance::EnforceLimits()
{
    for (const auto& [walker, toward, speed] : m_limits) {
        walker->velocity -= toward * std::max(glm::dot(walker->velocity, toward) - speed, 0.0F);
    }
    for (const auto& [walker, toward, speed] : m_limits) {
        if (const float closing = glm::dot(walker->velocity, toward); closing > speed + kCreep) {
            walker->velocity *= (speed + kCreep) / closing;
        }
    }
}

} // namespace engine
