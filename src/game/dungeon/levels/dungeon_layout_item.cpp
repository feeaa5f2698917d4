/*
 * Names the parts of a floor's recipe for reflection; the includes complete types that the header
 * only forward-declares.
 */
#include "game/dungeon/levels/dungeon_layout_item.h"

#include "engine/layout/layout_flow.h"
#include "engine/layout/layout_theme.h"

void DungeonLayoutItem::Describe(engine::Type<DungeonLayoutItem>& type)
{
    type.Field("flowAsset", &DungeonLayoutItem::flowAsset);
    type.Field("dungeonThemes", &DungeonLayoutItem::dungeonThemes);
    type.Field("GridSize", &DungeonLayoutItem::GridSize);
}
