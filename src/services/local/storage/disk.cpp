/*
 * Reads and writes small files through POSIX descriptors, and turns system errors into
 * ServiceErrors with a text for the player. OpenFile closes its descriptor on every way out,
 * exceptions included. Replace writes a draft and renames it over the old file, while Append
 * extends a file in place and cuts it back when a write fails.
 */
#include "services/local/storage/disk.h"

#include "services/service_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace services::disk {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

// The default argument reads errno at the moment of the call. A caller that cleans up first must
// save the value and pass it, or the cleanup may overwrite it.
[[noreturn]] void ThrowCannot(std::string_view verb, const fs::path& file, int error = errno)
{
    if (IsFull(error)) {
        ThrowFull(file);
    }
    throw ServiceError(ErrorCode::Unavailable,
                       fmt::format("Cannot {} {}: {}.", verb, file.string(), std::generic_category().message(error)));
}

/// Owns a file descriptor, or the -1 of a failed opening.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    // The mode counts only when the flags let open create the file.
    OpenFile(const fs::path& file, int flags) : OpenFile(open(file.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile()
    {
        if (IsOpen()) {
            close(m_descriptor);
        }
    }

    bool IsOpen() const { return m_descriptor >= 0; }
    bool Sync() const { return fsync(m_descriptor) == 0; }
    off_t End() const { return lseek(m_descriptor, 0, SEEK_END); }
    void CutTo(off_t size) const { static_cast<void>(ftruncate(m_descriptor, size)); }

    bool Read(std::string& bytes) const
    {
        std::array<char, 4096> buffer{};
        ssize_t count = 0;
        // A signal may interrupt a read, which is then tried again. A file of 5000 bytes typically
        // gives 4096, then 904, then the 0 that ends the loop; a negative count is a failure.
        while ((count = TEMP_FAILURE_RETRY(read(m_descriptor, buffer.data(), buffer.size()))) > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return count == 0;
    }

    bool Write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // The system may take only part of the bytes, so the loop goes on with the rest.
            const ssize_t count = TEMP_FAILURE_RETRY(write(m_descriptor, bytes.data(), bytes.size()));
            if (count < 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int m_descriptor;
};

} // namespace

void PrepareFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        ThrowCannot("create the folder", folder, error.value());
    }
    // Creating a folder that exists already is no error, so the right to write is tested
    // separately.
    if (access(folder.c_str(), W_OK) != 0) {
        ThrowCannot("write to the folder", folder);
    }
}

std::optional<std::string> Read(const fs::path& file)
{
    const OpenFile input(file, O_RDONLY);
    // Only a missing file counts as nothing; one that exists but cannot be opened throws below.
    if (!input.IsOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    std::string bytes;
    if (!input.IsOpen() || !input.Read(bytes)) {
        ThrowCannot("read", file);
    }
    return bytes;
}

void Replace(const fs::path& file, std::string_view bytes)
{
    // The draft lies beside the file because rename cannot cross file systems. mkostemp fills in
    // the six X's with a name not yet in use and creates the file for its owner only.
    std::string draft = file.string() + ".XXXXXX";
    const OpenFile output(mkostemp(draft.data(), O_CLOEXEC));
    if (!output.IsOpen()) {
        ThrowCannot("write", file);
    }
    // The order matters: were the rename to come before the sync, a power cut could leave the new
    // name on incomplete bytes.
    if (!output.Write(bytes) || !output.Sync() || rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        ThrowCannot("write", file, error);
    }
    // Syncing the folder puts the rename itself on disk. The path is made absolute because a bare
    // file name has an empty parent.
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Touch(const fs::path& file)
{
    // An existing file is never opened: closing it again would drop the locks that this process holds on it.
    const OpenFile created(file, O_WRONLY | O_CREAT | O_EXCL);
    // O_EXCL makes the test and the creation one step, so when another process creates the file
    // first, this ends in EEXIST, which is fine.
    if (!created.IsOpen() && errno != EEXIST) {
        ThrowCannot("create", file);
    }
}

void Append(const fs::path& file, std::string_view bytes)
{
    const OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!output.IsOpen()) {
        ThrowCannot("write", file);
    }
    // The length is taken before the write, as the point to cut back to.
    const off_t end = output.End();
    if (!output.Write(bytes)) {
        // A write that stopped part of the way would leave half a line for the next to run into.
        const int error = errno;
        output.CutTo(end);
        ThrowCannot("write", file, error);
    }
}

bool IsFull(int error)
{
    // A file too large for the process's limit is the same thing, to the player.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

void ThrowFull(const fs::path& file)
{
    throw ServiceError(ErrorCode::Unavailable,
                       fmt::format("Cannot save to {}: the disk is full. Nothing was changed.", file.string()));
}

void ThrowDamaged(const fs::path& file, std::string_view cause)
{
    throw ServiceError(ErrorCode::Unavailable,
                       fmt::format("{} is damaged ({}). It was left as it is: restore it from a backup, or move it "
                                   "away to start without it.",
                                   file.string(), cause));
}

} // namespace services::disk
