#pragma once

// The whole cloud save, for game code. A change goes through its branch's modifier and is then read back:
//
//     if (co_await DBModifier::CurrencyModifier::AddGold(-price)) {
//         co_await Record().ReloadGold();
//     }

#include "game/cloudsave/branches/act_modifier.h"
#include "game/cloudsave/branches/battle_pass_modifier.h"
#include "game/cloudsave/branches/currency_modifier.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/cloudsave/branches/profile_modifiers.h"
#include "game/cloudsave/branches/progress_modifiers.h"
#include "game/cloudsave/branches/rune_modifiers.h"
#include "game/cloudsave/branches/shop_modifiers.h"
#include "game/cloudsave/branches/timed_chest_modifier.h"
#include "game/cloudsave/db_data.h"
#include "game/cloudsave/db_modifier.h"
#include "game/cloudsave/seasons/leader_board_modifier.h"
#include "game/cloudsave/seasons/season_time_getter.h"
#include "game/core/data/save_data.h"
