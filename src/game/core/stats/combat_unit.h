#pragma once

#include "game/core/stats/stats_field.h"

#include <memory>
#include <vector>

namespace Pellorin::GameCore::Ingame {

/// The stats of one fighter: a base field for each configured tag, and the temporary fields that buffs, equipment and
/// runes add and take back. Held by `shared_ptr`, because a buff or a shot may outlive its caster.
class CombatUnit {
public:
    using Field = std::shared_ptr<Data::StatsField>;
    using Fields = std::vector<Field>;

    /// Keeps the base fields themselves, but only the tags and values of the temporary ones.
    explicit CombatUnit(const Fields& baseStats, const Fields& TempStats = {});

    /// The sum of every base and temporary field with this tag.
    int GetValue(std::string_view tag) const;

    /// The live base field, which for "HP", "Mana" and "Shield" is the current amount; null when there is none.
    Field GetBaseStatsByTag(std::string_view tag) const;
    /// The same for a field that the configuration must have: throws when it does not.
    Data::StatsField& Base(std::string_view tag) const;

    /// Answers the id by which to take the field back.
    std::string AddTempStats(std::string_view tag, int value);
    bool RemoveTempStatsByUID(std::string_view uid);
    void RemoveAllTempStats() { m_guidToTempStats.clear(); }
    Field GetTempStatsByUID(std::string_view guid) const;
    Field GetTempStatsByTag(std::string_view tag) const;

    Fields GetAllStatsFields() const;
    /// A deep copy has new ids and no handlers.
    Fields GetAllBaseStatsFields(bool deepCopy) const;
    Fields GetAllTempFields(bool deepCopy) const;

    /// True for anything that is not a temporary field of this unit.
    bool IsBaseStats(std::string_view guid) const { return !GetTempStatsByUID(guid); }
    bool IsBaseStats(const Data::StatsField& statsField) const { return IsBaseStats(statsField.guid); }

private:
    Fields m_statsFields;
    Fields m_guidToTempStats; ///< In the order added.
};

} // namespace Pellorin::GameCore::Ingame
