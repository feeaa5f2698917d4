#include "engine/navigation/crowd/avoidance.h"

#include "engine/base/error.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr float kLookAhead = 0.6F;    ///< Metres of clear floor within which a neighbour matters.
constexpr float kBrakingTime = 0.15F; ///< Seconds in which a walker may close the gap to a neighbour.
constexpr float kInsistence = 0.15F;  ///< The share of its speed with which a walker moves someone out of its way.
constexpr float kCreep = 0.01F;       ///< Metres a second by which a limit may be broken, so that nobody locks solid.
constexpr float kExactGoal = 0.1F;    ///< A stopping distance up to this means the very spot.
constexpr float kGatheringSpread = 2.5F;
constexpr float kOtherStorey = 1.5F;
constexpr float kGoldenAngle = 137.5F;

/// The turns that a hindered walker considers, as cosine and sine; to the right first.
const std::array<Vec2, 4> kDetours{{{0.7F, 0.7F}, {0.7F, -0.7F}, {-0.17F, 0.98F}, {-0.17F, -0.98F}}};
/// What moving at all, and keeping to the last direction, are worth beside progress. They make a crowd flow round.
constexpr float kWorthOfMoving = 0.35F;
constexpr float kWorthOfSteadiness = 0.3F;

Vec2 OnGround(const Vec3& vector)
{
    return {vector.x, vector.z};
}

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
    m_leeways.resize(walkers.size());
    for (int i = 0; i < Count(walkers); ++i) {
        walkers[i].shove = {};
        widest = std::max(widest, walkers[i].radius);
        m_westToEast.emplace_back(walkers[i].position.x, i);
        m_leeways[i].Clear();
    }
    std::ranges::sort(m_westToEast);

    for (auto west = m_westToEast.begin(); west != m_westToEast.end(); ++west) {
        const float reach = walkers[west->second].radius + widest + kLookAhead;
        const float z = walkers[west->second].position.z;
        for (auto east = west + 1; east != m_westToEast.end() && east->first < west->first + reach; ++east) {
            if (std::abs(walkers[east->second].position.z - z) < reach) {
                Meet(walkers, west->second, east->second);
            }
        }
    }
    for (int i = 0; i < Count(walkers); ++i) {
        walkers[i].velocity = m_leeways[i].BestVelocity(walkers[i]);
        walkers[i].shove = ClampLength(walkers[i].shove, widest);
    }
}

void Avoidance::Meet(std::span<Walker> walkers, int first, int second)
{
    const Vec3 offset = walkers[second].position - walkers[first].position;
    const float distance = glm::length(OnGround(offset));
    const float gap = distance - walkers[first].radius - walkers[second].radius;
    if (gap > kLookAhead || std::abs(offset.y) > kOtherStorey) {
        return;
    }
    const auto giveWay = [&](int index, const Walker& other, const Vec3& toward) {
        if (Walker& walker = walkers[index]; GivesWay(walker, other)) {
            walker.shove += toward * std::min(gap, 0.0F) * (GivesWay(other, walker) ? 0.5F : 1.0F);
            m_leeways[index].Mind(walker, other, toward, gap);
        }
    };
    // Two on one spot part in a direction that differs from pair to pair.
    const Vec3 toward =
        distance > 1e-4F ? Flat(offset) / distance : Yaw(kGoldenAngle * static_cast<float>(first + second)) * kForward;
    giveWay(first, walkers[second], toward);
    giveWay(second, walkers[first], -toward);
}

void Avoidance::Leeway::Clear()
{
    m_limits.clear();
    m_goalIsTaken = false;
}

void Avoidance::Leeway::Mind(const Walker& walker, const Walker& other, const Vec3& toward, float gap)
{
    const float clear = std::max(gap, 0.0F);
    if (walker.wayLeft <= clear) {
        return;
    }
    const float insisted = QueuesBehind(walker, other) ? 0 : glm::dot(walker.wish, toward) * kInsistence;
    const float harmless = glm::dot(other.lastVelocity, toward) + clear / kBrakingTime;
    m_limits.push_back({OnGround(toward), std::max({harmless, insisted, 0.0F})});
    m_goalIsTaken = m_goalIsTaken || Distance(other.position, walker.goal) < walker.radius + other.radius;
}

Vec3 Avoidance::Leeway::BestVelocity(const Walker& walker) const
{
    const Vec2 wish = OnGround(walker.wish);
    Vec2 best = Confine(wish);
    // Going round someone who stands on the goal would never end.
    if (best != wish && !m_goalIsTaken) {
        const Vec2 favoured = Normalized(wish) + Normalized(OnGround(walker.lastVelocity)) * kWorthOfSteadiness;
        const auto worthOf = [&](Vec2 velocity) {
            return glm::dot(velocity, favoured) + glm::length(velocity) * kWorthOfMoving;
        };
        for (const Vec2& turn : kDetours) {
            const Vec2 detour = Confine(wish * turn.x + Vec2(wish.y, -wish.x) * turn.y);
            best = worthOf(detour) > worthOf(best) ? detour : best;
        }
    }
    return {best.x, 0, best.y};
}

/// Sliding past one neighbour may head into another, so what sliding cannot settle is settled by slowing down.
Vec2 Avoidance::Leeway::Confine(Vec2 velocity) const
{
    for (const auto& [toward, speed] : m_limits) {
        if (const float excess = glm::dot(velocity, toward) - speed; excess > 0) {
            velocity -= toward * excess;
        }
    }
    for (const auto& [toward, speed] : m_limits) {
        if (const float closing = glm::dot(velocity, toward); closing > speed + kCreep) {
            velocity *= (speed + kCreep) / closing;
        }
    }
    return velocity;
}

} // namespace engine
