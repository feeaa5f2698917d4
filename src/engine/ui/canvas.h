#pragma once

#include "engine/ui/widget.h"

#include <optional>
#include <vector>

namespace engine {

class Camera;

/// The top of a tree of widgets. One inside another only gives its part of the tree a sorting order.
class Canvas final : public Widget {
public:
    /// Back to front.
    enum class Mode {
        World,  ///< Stands where its node does, as large as its `Rect`, and is seen through its camera.
        Camera, ///< Fills its camera's view, so that models and particles of that camera can stand among its widgets.
        Screen, ///< Fills the screen; its world positions are screen points.
    };

    static void Describe(Type<Canvas>& type);

    /// The enabled canvases that are inside no other, oldest first.
    static const std::vector<Ref<Canvas>>& TopCanvases();
    /// The topmost canvas on or above a node.
    static Ref<Canvas> Above(const Node& node);

    Mode GetMode() const { return m_mode; }
    /// Its own or else the main one; none for a screen canvas.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera) { m_camera = camera; }
    /// False while it lacks the camera that it needs.
    bool IsShown() const;

    /// Higher is in front. An inner canvas's order adds to that of the canvas around it.
    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }

    /// Screen pixels to a canvas unit: the most at which the whole reference size fits the screen.
    float ScaleFactor() const;
    /// For game code that turns canvas lengths into world lengths.
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    Vec2 WorldToScreen(const Vec3& point) const;
    /// Where a screen point falls on the XY plane of a space, in that space. Nothing when the plane is seen edge on.
    std::optional<Vec2> ScreenToPlane(Vec2 point, const Mat4& planeToWorld) const;

    /// Follows the screen and the camera. The layout pass calls it.
    void Fit();

    void Affect(Look& look) const override;
    void OnLoaded() override;

private:
    struct Stance {
        bool operator==(const Stance&) const = default;

        Vec3 position{};
        Quat rotation{};
        float unit = 0;
        std::uint32_t poseVersion = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep kept) override;

    bool IsTop() const;
    void SetListed(bool listed);
    void Stand(const Vec3& position, const Quat& rotation, float unit);

    Mode m_mode = Mode::Screen;
    Ref<Camera> m_camera;
    float m_distance = 10; ///< World units in front of the camera, for `Mode::Camera`.
    int m_order = 0;
    Vec2 m_reference{1080, 2340};
    float m_referencePixelsPerUnit = 100;
    Stance m_stance; ///< As last fitted.
};

} // namespace engine
