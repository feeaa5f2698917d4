/*
 * Registers both runner classes; each has its own instance, as RoutineHost is instantiated per
 * class.
 */
#include "game/core/tools/general_coroutine_runner.h"

ENGINE_REGISTER(DrommelGameCore::Static::GeneralCoroutineRunner);
ENGINE_REGISTER(Pellorin::GeneralGameTool::GeneralCoroutineRunner);
