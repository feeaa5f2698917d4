/*
 * Routes each frame's input events to the widgets under the pointer and to the keyboard's holder.
 * Each pointer id seen gets a Touch, which remembers its hovered handlers, pressed node and drag
 * from one event to the next. A press hit-tests the point and fills the Touch, moves update the
 * hover and may turn the press into a drag, and a release or ReleaseAll sends the closing notices.
 */
#include "engine/ui/pointer/router.h"

#include "engine/base/slot.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/pointer/pointer_handler.h"

#include <map>

namespace engine {
namespace {

template <class Handler>
using Handlers = std::vector<Ref<Handler>>;

// An absent node gives an empty list, so callers need not check for a miss. Disabled handlers are
// dropped only here, when the list is made.
template <class Handler>
Handlers<Handler> HandlersOn(Ref<Node> node)
{
    Handlers<Handler> handlers = node ? node->FindAll<Handler>() : Handlers<Handler>();
    std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->IsEnabled(); });
    return handlers;
}

/// Nearest first.
template <class Handler>
Handlers<Handler> HandlersOnAndAbove(Ref<Node> node)
{
    Handlers<Handler> handlers;
    for (; node; node = node->Parent()) {
        std::ranges::copy(HandlersOn<Handler>(node), std::back_inserter(handlers));
    }
    return handlers;
}

template <class Handler>
Handlers<Handler> Without(Handlers<Handler> handlers, const Handlers<Handler>& unwanted)
{
    std::erase_if(handlers, [&](const auto& one) { return std::ranges::find(unwanted, one) != unwanted.end(); });
    return handlers;
}

// Skips empty references, which lets EndPress pass a drag that never began.
template <class Handler>
void Send(const Handlers<Handler>& handlers, void (Handler::*notice)(const Pointer&), const Pointer& pointer)
{
    for (const Ref<Handler>& handler : handlers) {
        if (handler) {
            Contain("A pointer handler", [&] { (*handler.*notice)(pointer); });
        }
    }
}

template <class Handler>
Ref<Node> NodeOf(const Ref<Handler>& handler)
{
    return handler ? handler.template As<Component>()->GetNode() : Ref<Node>();
}

/// What one pointer is doing to which widgets.
struct Touch {
    float Travel() const { return glm::distance(pointer.position, pointer.pressPosition); }

    Pointer pointer;
    Handlers<PointerHandler> hovered;
    Ref<Node> pressedNode;
    Handlers<PointerHandler> pressed;
    Handlers<DragHandler> candidates; ///< Until one of them takes the drag.
    Ref<DragHandler> dragged;
    // Once a drag has travelled too far this stays false, even if the pointer comes back.
    bool mayClick = false;
};

/// Turns each frame's input events, in order, into notices for widgets.
class Router {
public:
    // The scheduled call holds `this`, so the router must not move once it exists.
    Router()
    {
        Runtime::Current().Schedule(Phase::Pointer, [this] { RouteFrame(); });
    }

    // The new holder is in place before the old one is told, so a nested call from OnKeyboardLost
    // sees the current state. Giving the keyboard to its holder again notifies nobody.
    void GiveKeyboardTo(Ref<KeyboardHandler> handler)
    {
        const Ref<KeyboardHandler> previous = std::exchange(m_keyboard, handler);
        Input::SetTyping(static_cast<bool>(handler));
        if (previous && previous != handler) {
            Contain("A text field", [&] { previous->OnKeyboardLost(); });
        }
    }

private:
    void RouteFrame()
    {
        const std::span<const InputEvent> events = Input::Events();
        for (std::size_t i = 0; i < events.size(); ++i) {
            // A mouse reports many moves a frame, and each would cost a hit test.
            const bool isOutdated = events[i].kind == InputEvent::Kind::PointerMove && i + 1 < events.size() &&
                                    events[i + 1].kind == events[i].kind && events[i + 1].id == events[i].id;
            // Only a move directly followed by another of the same pointer is dropped. Of move,
            // move, down, move, just the first goes, so the press still comes after the latest
            // position.
            if (!isOutdated) {
                Route(events[i]);
            }
        }
    }

    void Route(const InputEvent& event)
    {
        switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            return Press(TouchOf(event.id), event.at);
        case InputEvent::Kind::PointerMove:
            return Move(TouchOf(event.id), event.at);
        case InputEvent::Kind::PointerUp:
            return Lift(TouchOf(event.id), event.at);
        case InputEvent::Kind::Wheel:
            return Turn(event);
        case InputEvent::Kind::ReleaseAll:
            return CancelAll();
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::Text:
            if (m_keyboard) {
                Contain("A text field", [&] { m_keyboard->OnKeyboard(event); });
            }
            return;
        case InputEvent::Kind::KeyUp:
            return;
        }
    }

    // The reference stays valid while other pointers are added, as std::map does not move its
    // entries.
    Touch& TouchOf(int id)
    {
        Touch& touch = m_touches[id];
        touch.pointer.id = id;
        return touch;
    }

    // The keyboard is given up before the test for a held node, so even a refused press takes it
    // away. A second pointer on a held node still hovers, but gets no pressed handlers or drag
    // candidates, so its release sends neither OnPointerUp nor OnPointerClick.
    void Press(Touch& touch, Vec2 point)
    {
        touch.pointer.position = touch.pointer.pressPosition = point;
        const Ref<Node> hit = HitTest(point);
        const Ref<Node> target = PressTarget(hit);
        if (m_keyboard && NodeOf(m_keyboard) != target) {
            GiveKeyboardTo({});
        }
        Hover(touch, hit);
        if (target && IsAny([&](const Touch& other) { return other.pressedNode == target; })) {
            return;
        }
        touch.pressedNode = target;
        touch.pressed = HandlersOn<PointerHandler>(target);
        touch.candidates = HandlersOnAndAbove<DragHandler>(hit);
        touch.mayClick = true;
        Send(touch.pressed, &PointerHandler::OnPointerDown, touch.pointer);
        Send(touch.candidates, &DragHandler::OnDragPossible, touch.pointer);
    }

    void Move(Touch& touch, Vec2 point)
    {
        touch.pointer.position = point;
        Hover(touch, HitTest(point));
        OfferDrag(touch);
        if (touch.dragged) {
            // Only a drag spoils a click. With a drag threshold of 3, a release after 6 pixels can
            // still click, but not once the travel has reached 10.
            touch.mayClick &= touch.Travel() < DragHandler::kDragThreshold;
            Send({touch.dragged}, &DragHandler::OnDrag, touch.pointer);
        }
    }

    void OfferDrag(Touch& touch)
    {
        // Copied, not referenced, because BeginDrag clears the list that holds it.
        for (const Ref<DragHandler> handler : touch.candidates) {
            if (!handler || IsAny([&](const Touch& other) { return other.dragged == handler; })) {
                continue;
            }
            // The nearest candidate holds back those above it: with thresholds of 10 and 5,
            // nothing starts at 7 pixels. One that declines the drag is passed over, and asked
            // again at the next move if no other takes it.
            if (touch.Travel() < handler->DragThreshold()) {
                return;
            }
            if (handler->WantsDrag(touch.pointer)) {
                return BeginDrag(touch, handler);
            }
        }
    }

    static void BeginDrag(Touch& touch, Ref<DragHandler> handler)
    {
        touch.candidates.clear();
        touch.dragged = handler;
        // A drag handler on the pressed node itself leaves the press standing, so press and drag
        // go on together.
        if (NodeOf(handler) != touch.pressedNode) {
            CancelPress(touch);
        }
        Send({handler}, &DragHandler::OnBeginDrag, touch.pointer);
    }

    void Lift(Touch& touch, Vec2 point)
    {
        // A release away from the last known position counts as a move first, so hover and drag
        // see the final point.
        if (point != touch.pointer.position) {
            Move(touch, point);
        }
        const Ref<Node> hit = HitTest(point);
        // Decided before the release is sent, since a handler may hide or move what was hit.
        const bool clicks = touch.mayClick && PressTarget(hit) == touch.pressedNode;
        const Handlers<PointerHandler> pressed = std::exchange(touch.pressed, {});
        Send(pressed, &PointerHandler::OnPointerUp, touch.pointer);
        if (clicks) {
            Send(pressed, &PointerHandler::OnPointerClick, touch.pointer);
        }
        EndPress(touch);
        // The mouse goes on hovering without a press, so its Touch stays.
        if (const int id = touch.pointer.id; id != kMouse) {
            Hover(touch, {});
            m_touches.erase(id);
        }
    }

    void CancelAll()
    {
        for (auto& [id, touch] : m_touches) {
            CancelPress(touch);
            EndPress(touch);
            Hover(touch, {});
        }
        m_touches.clear();
    }

    // Marks only a copy as cancelled, so later notices of this pointer, such as those of the drag
    // that took over, do not carry the mark.
    static void CancelPress(Touch& touch)
    {
        Pointer pointer = touch.pointer;
        pointer.cancelled = true;
        touch.pressedNode = {};
        Send(std::exchange(touch.pressed, {}), &PointerHandler::OnPointerUp, pointer);
    }

    static void EndPress(Touch& touch)
    {
        touch.pressedNode = {};
        touch.candidates.clear();
        Send({std::exchange(touch.dragged, {})}, &DragHandler::OnEndDrag, touch.pointer);
    }

    // With handlers on a button and on its panel, going from the button to the bare panel sends
    // the button an exit and the panel nothing, as the panel is in both lists. A handler disabled
    // under the pointer is missing from the new list and so gets its exit.
    static void Hover(Touch& touch, Ref<Node> hit)
    {
        const Handlers<PointerHandler> before = std::exchange(touch.hovered, HandlersOnAndAbove<PointerHandler>(hit));
        Send(Without(before, touch.hovered), &PointerHandler::OnPointerExit, touch.pointer);
        Send(Without(touch.hovered, before), &PointerHandler::OnPointerEnter, touch.pointer);
    }

    static void Turn(const InputEvent& wheel)
    {
        // Once a handler has used the wheel, the `||` keeps the rest from being asked, though the
        // loop runs on.
        bool used = false;
        for (const Ref<DragHandler>& handler : HandlersOnAndAbove<DragHandler>(HitTest(wheel.at))) {
            Contain("A wheel handler", [&] { used = used || handler->OnWheel(wheel.notches); });
        }
    }

    template <class Test>
    bool IsAny(Test test) const
    {
        return std::ranges::any_of(m_touches, [&test](const auto& entry) { return test(entry.second); });
    }

    std::map<int, Touch> m_touches;
    Ref<KeyboardHandler> m_keyboard;
};

Slot<Router> router;

} // namespace

void GiveKeyboardTo(Ref<KeyboardHandler> handler)
{
    router->GiveKeyboardTo(handler);
}

void StartRouting()
{
    *router;
}

} // namespace engine
