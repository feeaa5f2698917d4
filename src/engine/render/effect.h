#pragma once

#include "engine/render/visual.h"

namespace engine {

/// A visual that changes by itself. It advances once a frame, after everything has moved, and only while it has
/// something to do.
class Effect : public Visual {
public:
    static void Describe(Type<Effect>& type);

protected:
    /// Has `Advance` called from this frame on, while the effect is enabled.
    void KeepAdvancing();
    /// Answers false to rest until the next `KeepAdvancing`.
    virtual bool Advance(float seconds) = 0;

private:
    friend class EffectSystem;

    TimeMode m_time = TimeMode::Game;
    bool m_advancing = false;
};

} // namespace engine
