#pragma once

#include "engine/ui/area.h"
#include "game/core/ui/track_character_ui_base.h"

namespace engine {
class Text;
}

namespace ProjectVQ {

/// A number or word that floats over a fighter.
class VQDamagerNumber : public Pellorin::GameCore::UI::TrackCharacterUIBase {
public:
    static void Describe(engine::Type<VQDamagerNumber>& type);

    /// Both move the text a little at random, so that numbers of one moment do not cover each other.
    void SetNumber(int i) const;
    void SetText(std::string_view s) const;

    /// Where the words stand in the frame of all numbers: as the number appears, or as far as it has risen by now.
    engine::Area Footprint(bool risen = false) const;
    /// Moves the words up by this many canvas units, off a number that came up in the same moment.
    void Raise(float units) const;

    engine::Color GetColor() const;
    void SetColor(const engine::Color& color) const;

private:
    engine::Ref<engine::Text> m_dmgText;
};

} // namespace ProjectVQ
