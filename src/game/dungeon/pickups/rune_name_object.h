#pragma once

#include "engine/base/color.h"
#include "game/core/ui/track_character_ui_base.h"

namespace engine {
class Text;
}

namespace ProjectVQ::UI {

/// The stat to which a drop is owed.
enum class ImageNameType { None, GoldFind, RuneFind };

/// The name that floats above a pick-up.
class RuneNameObject : public Pellorin::GameCore::UI::TrackCharacterUIBase {
public:
    static void Describe(engine::Type<RuneNameObject>& type);

    void SetText(std::string_view text, const engine::Color& color, ImageNameType runeImageType);

private:
    engine::Ref<engine::Text> m_nameText;
    engine::Ref<engine::Node> GoldFindIcon;
    engine::Ref<engine::Node> RuneFindIcon;
};

} // namespace ProjectVQ::UI
