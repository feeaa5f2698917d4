#pragma once

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace engine {

class QuadWriter;

/// The base of everything that a canvas draws and that the pointer can hit.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// Its whole rectangle catches, however transparent, and keeps the pointer from what lies behind.
    bool CatchesPointer() const { return m_catchesPointer; }
    void SetCatchesPointer(bool catches) { m_catchesPointer = catches; }

    /// Writes what it shows, in its node's space.
    virtual void Emit(QuadWriter& quads) const = 0;

private:
    Color m_color;
    bool m_catchesPointer = true;
};

/// Catches the pointer and draws nothing.
class HitArea final : public Graphic {
public:
    void Emit(QuadWriter& /*quads*/) const override {}
};

} // namespace engine
