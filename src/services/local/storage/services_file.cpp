#include "services/local/storage/services_file.h"

#include "services/local/storage/disk.h"

namespace services {
namespace {

constexpr int kApplicationId = 0x5456'4E4C; // "TVNL"
constexpr std::uintmax_t kSmallestPage = 512;

constexpr Sqlite::Sql kSchema[] = {
    "CREATE TABLE accounts (id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL) STRICT",
    // `Tree` explains the columns.
    R"(CREATE TABLE nodes (tree TEXT, path TEXT, value ANY NOT NULL, ranked_in TEXT, ranked_key ANY,
                           PRIMARY KEY (tree, path)) STRICT, WITHOUT ROWID)",
    "CREATE INDEX ranking ON nodes (tree, ranked_in, value, ranked_key) WHERE ranked_in IS NOT NULL",
    // The first values given so far, so that one removed on purpose does not come back.
    "CREATE TABLE seeded (tree TEXT, path TEXT, PRIMARY KEY (tree, path)) STRICT, WITHOUT ROWID",
    "CREATE TABLE objects (name TEXT PRIMARY KEY, bytes BLOB NOT NULL) STRICT",
    "PRAGMA application_id = 0x54564E4C",
};

bool IsBlank(Sqlite& sqlite)
{
    return sqlite.Scalar("SELECT count(*) FROM sqlite_schema") == 0;
}

void Verify(Sqlite& sqlite, const std::filesystem::path& file)
{
    // SQLite would take a file of one byte for a new one, and fill a cut-off page with zeros.
    if (std::filesystem::file_size(file) % kSmallestPage != 0) {
        disk::ThrowDamaged(file, "it is cut off, or is not a database");
    }
    sqlite.Read([&] {
        if (!IsBlank(sqlite) && sqlite.Scalar("PRAGMA application_id") != kApplicationId) {
            disk::ThrowDamaged(file, "it is another program's database");
        }
        if (sqlite.Scalar("PRAGMA quick_check(1)") != "ok") {
            disk::ThrowDamaged(file, "it fails its integrity check");
        }
    });
}

} // namespace

Sqlite OpenServicesFile(const std::filesystem::path& file)
{
    disk::PrepareFolder(file.parent_path());
    disk::Touch(file);
    Sqlite sqlite(file);
    Verify(sqlite, file);
    sqlite.UseWriteAheadLog();
    sqlite.Run("PRAGMA synchronous = FULL");
    sqlite.Write([&sqlite] {
        if (IsBlank(sqlite)) {
            for (const Sqlite::Sql statement : kSchema) {
                sqlite.Run(statement);
            }
        }
    });
    return sqlite;
}

} // namespace services
