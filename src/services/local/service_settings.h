#pragma once

#include "engine/base/json.h"

#include <string>

namespace services {

/// What settings/services.yaml says.
struct ServiceSettings {
    /// A missing or wrong file throws.
    static ServiceSettings Load();

    std::string seasonDatabase;
    std::string bucket;
    int seasonDays = 0;
    engine::Json seed;
    engine::Json seasonSeed;
};

} // namespace services
