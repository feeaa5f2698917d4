/*
 * Maps the claim times to JSON keys of the same names; a renamed key would miss saved data.
 */
#include "game/cloudsave/ad_timer_save_data.h"

void AdTimerSaveData::MapJson(engine::JsonFields& fields)
{
    fields("LastMagicChestTime", LastMagicChestTime)("LastEvilChestTime", LastEvilChestTime);
    fields("LastGoldTime", LastGoldTime)("LastKeyTime", LastKeyTime);
    fields("LastRouletteTime", LastRouletteTime)("LastRouletteAdTime", LastRouletteAdTime);
}
