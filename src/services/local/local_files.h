#pragma once

#include "services/files.h"
#include "services/local/requests/request_queue.h"
#include "services/local/storage/sqlite.h"

namespace services {

/// Serves the objects kept in the services file.
class LocalFiles : public FileService {
public:
    LocalFiles(Sqlite& file, RequestQueue& queue) : m_file(file), m_queue(queue) {}

    engine::Task<> Download(std::string object, std::filesystem::path destination) override;

    /// Stores each video below a content folder that the bucket lacks, under its path in that folder. It belongs to
    /// the start, before any request.
    void Seed(const std::string& contentFolder);

    /// For tests: adds or replaces an object.
    void Put(const std::string& object, const std::string& bytes);

private:
    void Store(const std::string& object, const std::string& bytes);

    Sqlite& m_file;
    RequestQueue& m_queue;
};

} // namespace services
