/*
 * Holds a list of stat names with starting values; the list is private and is handed out by const
 * reference, so readers can't alter it.
 */
#pragma once

#include "engine/reflect/type.h"

namespace Pellorin::GameCore::Data {

/// The stats that every actor starts with.
class GameConfig : public engine::Asset {
public:
    struct StatsSetting {
        static void Describe(engine::Type<StatsSetting>& type);

        std::string name;
        int defaultValue = 0;
    };

    static void Describe(engine::Type<GameConfig>& type);

    const std::vector<StatsSetting>& GetStatsSetting() const { return m_statsSetting; }

private:
    std::vector<StatsSetting> m_statsSetting;
};

} // namespace Pellorin::GameCore::Data
