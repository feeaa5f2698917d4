#pragma once

#include "engine/ui/graphic.h"

#include <memory>

namespace engine {

class Camera;
class Texture;

/// Shows a texture that changes, such as a video's or a camera's; nothing while it has none.
class RawImage final : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    /// The one it was given, or else its camera's.
    std::shared_ptr<const Texture> GetTexture() const;
    void SetTexture(std::shared_ptr<const Texture> texture) { m_texture = std::move(texture); }

    void Emit(QuadWriter& quads) const override;

private:
    std::shared_ptr<const Texture> m_texture;
    Ref<Camera> m_camera;
    bool m_keepAspect = false;
    bool m_round = false; ///< Cuts it to a disc, whose rim a frame should cover.
};

} // namespace engine
