/*
 * Keeps downloadable objects as rows of name and bytes. Download copies one to disk as a queued
 * request, while Seed and Put fill the table through Store.
 */
#include "services/local/local_files.h"

#include "engine/assets/content.h"
#include "services/local/storage/disk.h"

namespace services {

engine::Task<> LocalFiles::Download(std::string object, std::filesystem::path destination)
{
    return m_queue.Submit({Service::Files, RequestKind::Download, {object}}, [this, object, destination] {
        // Stays empty only if no row was found, which tells a missing object from one without
        // bytes.
        std::optional<std::string> bytes;
        m_file.ForEach("SELECT bytes FROM objects WHERE name = ?", {object},
                       [&bytes](const Sqlite::Row& row) { bytes = row.Text(0); });
        if (!bytes) {
            throw ServiceError(ErrorCode::NotFound, fmt::format("The storage has no object {}.", object));
        }
        // A bare file name has no parent path; making it absolute first gives the current folder.
        disk::PrepareFolder(std::filesystem::absolute(destination).parent_path());
        disk::Replace(destination, *bytes);
    });
}

void LocalFiles::Seed(const std::string& contentFolder)
{
    const std::string extension = ".mp4";
    for (const std::string& path : engine::Content::List(contentFolder, extension)) {
        // With the folder "Videos", the path "Videos/Intro/a" becomes the object "Intro/a.mp4".
        const std::string object = path.substr(contentFolder.size() + 1) + extension;
        // An object already there is kept, even if the content differs.
        if (m_file.Scalar("SELECT 1 FROM objects WHERE name = ?", {object}).IsNull()) {
            Store(object, engine::Content::ReadFile(path, extension).value());
        }
    }
}

void LocalFiles::Put(const std::string& object, const std::string& bytes)
{
    m_queue.RunNow([&] { Store(object, bytes); });
}

void LocalFiles::Store(const std::string& object, const std::string& bytes)
{
    m_file.Run("INSERT OR REPLACE INTO objects VALUES (?, ?)", {object, Sqlite::Blob{bytes}});
}

} // namespace services
