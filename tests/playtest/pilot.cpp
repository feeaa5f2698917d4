#include "tests/playtest/pilot.h"

#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/stick.h"
#include "engine/ui/pointer/hit_test.h"
#include "tests/playtest/selector.h"
#include "tests/playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kThumb = 1;
/// Metres within which a corner of the path counts as passed.
constexpr float kCornerReach = 0.25F;
/// Metres a frame below which a hero with the stick tilted stands still, and frames of that after which it is stuck.
constexpr float kStill = 0.005F;
constexpr int kStuckFrames = 5;
/// Metres short of its goal at which a path may end, as a chest or a shrine is not itself walkable.
constexpr float kArmsLength = 2;

/// Without a mesh the way is straight.
std::optional<NavPath> WayBetween(const Vec3& from, const Vec3& to)
{
    if (!Navigation::Nearest(from, kArmsLength)) {
        return NavPath{.corners = {Flat(from), Flat(to)}, .complete = true};
    }
    const NavPath path = Navigation::FindPath(from, to);
    const bool arrives = !path.corners.empty() && Length(Flat(path.corners.back() - to)) <= kArmsLength;
    return arrives ? std::optional(path) : std::nullopt;
}

/// Toward the first corner of the way beyond reach. A corner within reach counts as passed, but for a hero that has
/// come to a stop (`stuck`) only once the leg after it is in plain sight: pressed against a wall a hand short of its
/// end, it has not yet rounded it, and walking on toward the next corner only pushes it into the wall.
Vec3 Heading(const Vec3& from, const Vec3& to, bool stuck)
{
    constexpr float kAtCorner = 0.01F; // Metres: too close to tell a way.
    const NavPath way = WayBetween(from, to).value_or(NavPath{});
    const std::vector<Vec3>& corners = way.corners;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 ahead = Flat(corners[i] - from);
        if (Length(ahead) > kCornerReach) {
            return ahead;
        }
        const bool rounded = !stuck || i + 1 == corners.size() || !Navigation::Raycast(from, corners[i + 1]);
        if (!rounded && Length(ahead) > kAtCorner) {
            return ahead;
        }
    }
    return Flat(to - from);
}

/// Goes by the camera's right, which stays level even when the camera looks straight down.
Vec2 AsSeenOnScreen(const Vec3& heading)
{
    const Ref<Camera> camera = Camera::Main();
    const Vec3 right = camera ? Normalized(Flat(camera->GetNode().Right())) : kRight;
    const Vec3 away(-right.z, 0, right.x);
    return Normalized(Vec2(glm::dot(heading, right), glm::dot(heading, away)));
}

/// The skill buttons have small sticks of their own.
Ref<Stick> LargestStick()
{
    const auto extent = [](const Ref<Stick>& stick) {
        return glm::length(ScreenAreaOf(stick->GetNode()).value_or(Area{}).Size());
    };
    const std::vector<Ref<Stick>> sticks = Scenes::FindAll<Stick>();
    return sticks.empty() ? nullptr : std::ranges::max(sticks, {}, extent);
}

} // namespace

Ref<Node> Pilot::FindHero()
{
    const std::vector<Ref<Node>> tagged = Selector("tag:Player").FindAll();
    return tagged.empty() ? nullptr : tagged.front();
}

std::optional<Pilot::Goal> Pilot::Nearest(const std::vector<Ref<Node>>& nodes)
{
    const Ref<Node> hero = FindHero();
    if (!hero) {
        m_situation = "no active object is tagged Player";
        return std::nullopt;
    }
    std::optional<Goal> best;
    for (const Ref<Node>& node : nodes) {
        const std::optional<NavPath> way = WayBetween(hero->Position(), node->Position());
        if (way && (!best || way->Length() < best->distance)) {
            best = Goal{node, way->Length()};
        }
    }
    m_situation = best ? fmt::format("the hero is {:.1f} m from {}", best->distance, best->node->Path())
                       : fmt::format("the hero has a way to none of {} goals", nodes.size());
    return best;
}

void Pilot::Approach(const Goal& goal)
{
    if (m_pressedAt && m_stick && m_stick->IsHeld()) {
        const Vec3 at = FindHero()->Position();
        const bool still = m_walkedFrom && Length(Flat(at - *m_walkedFrom)) < kStill;
        m_stillFrames = still ? m_stillFrames + 1 : 0;
        m_walkedFrom = at;
        Tilt(AsSeenOnScreen(Heading(at, goal.node->Position(), m_stillFrames >= kStuckFrames)));
    } else {
        // The game may have let go of the stick by itself, and then it takes a new press.
        Rest();
        PressStick();
    }
}

void Pilot::Retreat(const Goal& goal)
{
    if (m_pressedAt && m_stick && m_stick->IsHeld()) {
        Tilt(-AsSeenOnScreen(Heading(FindHero()->Position(), goal.node->Position(), false)));
    } else {
        Rest();
        PressStick();
    }
}

void Pilot::Rest()
{
    m_walkedFrom.reset();
    m_stillFrames = 0;
    if (const std::optional<Vec2> point = std::exchange(m_pressedAt, std::nullopt)) {
        Input::Post(InputEvent::PointerUp(*point, kThumb));
    }
}

void Pilot::Tilt(Vec2 direction)
{
    // Far enough for a full tilt of any stick, wherever on it the thumb came down.
    const float reach = Screen::Size().y;
    Input::Post(InputEvent::PointerMove(*m_pressedAt + direction * reach, kThumb));
}

void Pilot::PressStick()
{
    m_stick = LargestStick();
    m_pressedAt = m_stick ? FindPressPoint(m_stick->GetNode()) : std::nullopt;
    if (m_pressedAt) {
        Input::Post(InputEvent::PointerDown(*m_pressedAt, kThumb));
    } else {
        m_situation = m_stick ? ExplainUnreachable(m_stick->GetNode()) : "no stick shows";
    }
}

} // namespace playtest
