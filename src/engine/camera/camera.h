#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

/// The line of sight through one point of a picture.
struct ScreenRay {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction; ///< Length 1.
};

/// Looks along its node's forward. Screen points are pixels and viewport points 0 to 1, both from the bottom left;
/// their z is the distance in metres along the camera's forward, negative behind it.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera marked `main` that was enabled last; none when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, overlays included, by rising order and then by age.
    static std::vector<Ref<Camera>> All();

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// Starts on the near plane.
    ScreenRay RayThrough(const Vec2& screenPoint) const;

    /// The size of its texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// From the world to the camera's own axes, its scale left out.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    bool IsOrthographic() const { return m_orthographic; }
    /// Half the height of an orthographic view, in metres.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float metres) { m_orthographicSize = metres; }
    float NearClip() const { return m_nearClip; }
    float FarClip() const { return m_farClip; }
    LayerMask Layers() const { return m_layers; }
    void SetLayers(LayerMask layers) { m_layers = layers; }
    const Color& Background() const { return m_background; }
    int Order() const { return m_order; }

    /// An overlay is drawn only as part of another camera's stack, over that camera's picture.
    bool IsOverlay() const { return m_overlay; }
    const std::vector<Ref<Camera>>& Overlays() const { return m_overlays; }
    void AddOverlay(Ref<Camera> overlay);

    /// The texture that a camera with a `textureSize` draws into; null for one that draws on the screen.
    const std::shared_ptr<Texture>& Target() const;

    void OnLoaded() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of the view at a distance, in metres.
    Vec2 HalfExtentAt(float distance) const;
    bool HasTarget() const { return m_textureSize.x >= 1 && m_textureSize.y >= 1; }

    bool m_main = false;
    bool m_overlay = false;
    bool m_orthographic = false;
    float m_fieldOfView = 60;
    float m_orthographicSize = 5;
    float m_nearClip = 0.3F;
    float m_farClip = 200;
    int m_order = 0;
    LayerMask m_layers = LayerMask::All();
    Color m_background = kBlack;
    Vec2 m_textureSize;
    std::vector<Ref<Camera>> m_overlays;
    mutable std::shared_ptr<Texture> m_target;
};

} // namespace engine
