/*
 * Empties the player's data in place, including state that lives outside SaveData in the modifiers
 * and the pending write.
 */
#include "game/core/data/save_data.h"

#include "game/cloudsave/branches/act_modifier.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/cloudsave/write_to_db_manager.h"

namespace ProjectVQ::Data {

void SaveData::Clear()
{
    // Cleared through the pointer, not replaced, so that whoever shares the record sees it
    // emptied.
    DB->Clear();
    NewRunes.clear();
    NewEquipment.clear();
    DBModifier::HeroLevelDataModifier::CurrentHeroID().clear();
    DBModifier::ActModifier::ActLevelInfo->clear();
    if (WriteToDBManager::instance) {
        WriteToDBManager::instance->DiscardPendingWrite();
    }
}

} // namespace ProjectVQ::Data
