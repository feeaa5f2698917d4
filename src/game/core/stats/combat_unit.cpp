/*
 * Keeps a fighter's stats in two lists of shared fields and adds them up on demand. Base fields
 * are unique by tag; temporary ones may share a tag and are told apart by their id. With a base
 * Attack of 10 and temporary fields of 5 and -3, GetValue gives 12. No total is stored, so a
 * changed or removed field counts at the next call.
 */
#include "game/core/stats/combat_unit.h"

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace Pellorin::GameCore::Ingame {
namespace {

using Data::StatsField;

// The member pointer picks the key, tag or guid. The first match wins, and no match gives null.
CombatUnit::Field FindField(const CombatUnit::Fields& fields, const std::string StatsField::* key,
                            std::string_view value)
{
    const auto field = std::ranges::find(fields, value, key);
    return field == fields.end() ? nullptr : *field;
}

// The list comes in by value, so replacing its pointers leaves the caller's list alone. Without
// `deep` both lists share the same live fields.
CombatUnit::Fields CopyOf(CombatUnit::Fields fields, bool deep)
{
    if (deep) {
        for (CombatUnit::Field& field : fields) {
            field = std::make_shared<StatsField>(field->tag, field->Value());
        }
    }
    return fields;
}

} // namespace

CombatUnit::CombatUnit(const Fields& baseStats, const Fields& TempStats) : m_guidToTempStats(CopyOf(TempStats, true))
{
    for (const Field& field : baseStats) {
        // The first field with a tag stays; later ones are logged and left out, so GetValue can't
        // count a base tag twice.
        if (GetBaseStatsByTag(field->tag)) {
            engine::Log::Error("[CombatUnit] Can't have same tag when initial StatsField, duplicated tag={}",
                               field->tag);
        } else {
            m_statsFields.push_back(field);
        }
    }
}

// A tag that no field has gives 0, just like fields that cancel out.
int CombatUnit::GetValue(std::string_view tag) const
{
    int sum = 0;
    for (const Fields* fields : {&m_statsFields, &m_guidToTempStats}) {
        for (const Field& field : *fields) {
            if (field->tag == tag) {
                sum = engine::WrappingAdd(sum, field->Value());
            }
        }
    }
    return sum;
}

CombatUnit::Field CombatUnit::GetBaseStatsByTag(std::string_view tag) const
{
    return FindField(m_statsFields, &StatsField::tag, tag);
}

StatsField& CombatUnit::Base(std::string_view tag) const
{
    const Field field = GetBaseStatsByTag(tag);
    if (!field) {
        throw engine::Error("the game configuration has no stat \"{}\"", tag);
    }
    // The reference outlives the local pointer because the unit's list holds the field too, and
    // base fields are never removed.
    return *field;
}

std::string CombatUnit::AddTempStats(std::string_view tag, int value)
{
    return m_guidToTempStats.emplace_back(std::make_shared<StatsField>(tag, value))->guid;
}

bool CombatUnit::RemoveTempStatsByUID(std::string_view uid)
{
    // An unknown id looks up as null. The list holds no null entries, so nothing is erased and the
    // answer is false.
    return std::erase(m_guidToTempStats, GetTempStatsByUID(uid)) > 0;
}

CombatUnit::Field CombatUnit::GetTempStatsByUID(std::string_view guid) const
{
    return FindField(m_guidToTempStats, &StatsField::guid, guid);
}

CombatUnit::Field CombatUnit::GetTempStatsByTag(std::string_view tag) const
{
    return FindField(m_guidToTempStats, &StatsField::tag, tag);
}

CombatUnit::Fields CombatUnit::GetAllStatsFields() const
{
    Fields fields = m_statsFields;
    fields.insert(fields.end(), m_guidToTempStats.begin(), m_guidToTempStats.end());
    return fields;
}

CombatUnit::Fields CombatUnit::GetAllBaseStatsFields(bool deepCopy) const
{
    return CopyOf(m_statsFields, deepCopy);
}

CombatUnit::Fields CombatUnit::GetAllTempFields(bool deepCopy) const
{
    return CopyOf(m_guidToTempStats, deepCopy);
}

} // namespace Pellorin::GameCore::Ingame
