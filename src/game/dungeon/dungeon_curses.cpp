#include "game/dungeon/dungeon_curses.h"

#include "engine/base/log.h"

namespace ProjectVQ {

ENGINE_REGISTER(DungeonCursesApplier);

void DungeonCursesApplier::StartRoll()
{
    engine::Log::Info("[DungeonCursesApplier] show roller UI here");
}

} // namespace ProjectVQ
