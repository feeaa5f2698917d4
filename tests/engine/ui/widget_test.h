#pragma once

#include "engine/base/text.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/rect.h"
#include "tests/support/world_test.h"

namespace tests {

/// A screen of the reference size, so that a pixel is a canvas unit.
class WidgetTest : public WorldTest {
protected:
    WidgetTest() { engine::Screen::SetSize({1080, 2340}); }

    /// A screen canvas with these children, which must be indented.
    engine::Node& BuildCanvas(const std::string& children) { return Build("Canvas: {}\nchildren:\n" + children); }

    static engine::Node& Named(std::string_view name) { return *engine::Scenes::FindNode(name, engine::Search::All); }
    static engine::Rect& RectOf(std::string_view name) { return Named(name).Get<engine::Rect>(); }
    static engine::Vec2 CenterOf(std::string_view name) { return engine::ScreenAreaOf(Named(name)).value().Center(); }

    /// Left, bottom, width and height on the screen, to the nearest pixel.
    static std::array<int, 4> BoxOf(std::string_view name)
    {
        const engine::Area area = engine::ScreenAreaOf(Named(name)).value();
        return {engine::RoundToInt(area.min.x), engine::RoundToInt(area.min.y), engine::RoundToInt(area.Size().x),
                engine::RoundToInt(area.Size().y)};
    }

    static std::string HitAt(engine::Vec2 point)
    {
        const engine::Ref<engine::Node> hit = engine::HitTest(point);
        return hit ? hit->Name() : "";
    }

    /// Each takes a frame.
    static void Do(engine::InputEvent event)
    {
        engine::Input::Post(std::move(event));
        RunFrames();
    }
    static void Down(engine::Vec2 at, int id = engine::kMouse) { Do(engine::InputEvent::PointerDown(at, id)); }
    static void Move(engine::Vec2 at, int id = engine::kMouse) { Do(engine::InputEvent::PointerMove(at, id)); }
    static void Up(engine::Vec2 at, int id = engine::kMouse) { Do(engine::InputEvent::PointerUp(at, id)); }
    static void Tap(engine::Vec2 at)
    {
        engine::Input::Post(engine::InputEvent::PointerDown(at));
        Up(at);
    }
};

using Box = std::array<int, 4>;

} // namespace tests
