#pragma once

#include "engine/async/task.h"
#include "services/service_error.h"

#include <filesystem>
#include <string>

namespace services {

/// The game's storage bucket.
class FileService {
public:
    virtual ~FileService() = default;

    /// Fetches an object such as "Video/Sword/V1.mp4", creating the destination's folder. The file appears whole or
    /// not at all.
    virtual engine::Task<> Download(std::string object, std::filesystem::path destination) = 0;
};

FileService& Files();

} // namespace services
