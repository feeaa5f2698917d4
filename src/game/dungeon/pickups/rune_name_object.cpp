/*
 * Fills a pick-up's label with its text and colour and shows the icon that goes with the kind of
 * find.
 */
#include "game/dungeon/pickups/rune_name_object.h"

#include "engine/ui/graphics/text.h"

namespace ProjectVQ::UI {

ENGINE_REGISTER(RuneNameObject);

void RuneNameObject::Describe(engine::Type<RuneNameObject>& type)
{
    type.Extends<TrackCharacterUIBase>();
    type.Field("nameText", &RuneNameObject::m_nameText);
    type.Field("GoldFindIcon", &RuneNameObject::GoldFindIcon);
    type.Field("RuneFindIcon", &RuneNameObject::RuneFindIcon);
}

void RuneNameObject::SetText(std::string_view text, const engine::Color& color, ImageNameType runeImageType)
{
    // Both icons are set on each call, so one left from an earlier text goes out; None hides both.
    GoldFindIcon->SetActive(runeImageType == ImageNameType::GoldFind);
    RuneFindIcon->SetActive(runeImageType == ImageNameType::RuneFind);
    m_nameText->SetText(text);
    m_nameText->SetColor(color);
}

} // namespace ProjectVQ::UI
