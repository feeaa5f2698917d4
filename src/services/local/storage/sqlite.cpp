/*
 * Wraps one SQLite connection: it prepares and caches statements, binds JSON values or blobs, and
 * turns result codes into errors for the player. Run and Scalar go through ForEach, which binds,
 * steps and resets a cached statement. Transact puts work between a begin statement and COMMIT,
 * and rolls back on any exception. A new connection leaves the log alone on closing until
 * UseWriteAheadLog is called, so a file can be examined and refused without being changed.
 */
#include "services/local/storage/sqlite.h"

#include "services/local/storage/disk.h"
#include "services/service_error.h"

#include <sqlite3.h>

namespace services {
namespace {

using engine::Json;

/// How long to wait for another process that is using the file.
constexpr int kPatienceMilliseconds = 20'000;
constexpr int kRetryMilliseconds = 10;

// SQLite has no boolean type, so a bool is stored as a blob of one byte, which keeps true apart
// from the integer 1. Those literals outlive the statement and need no copy; the local text does
// not, hence SQLITE_TRANSIENT.
int Bind(sqlite3_stmt* statement, int index, const Sqlite::Parameter& parameter)
{
    if (const auto* blob = std::get_if<Sqlite::Blob>(&parameter)) {
        return sqlite3_bind_blob64(statement, index, blob->bytes.data(), blob->bytes.size(), SQLITE_TRANSIENT);
    }
    const Json& value = std::get<Json>(parameter);
    if (value.IsNull()) {
        return sqlite3_bind_null(statement, index);
    }
    if (value.IsBool()) {
        return sqlite3_bind_blob(statement, index, value.As<bool>() ? "1" : "0", 1, SQLITE_STATIC);
    }
    if (value.IsNumber()) {
        return value.IsInteger() ? sqlite3_bind_int64(statement, index, value.As<std::int64_t>())
                                 : sqlite3_bind_double(statement, index, value.As<double>());
    }
    const auto text = value.As<std::string>();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

// Reverses Bind for JSON values: the blob "0" comes back as false. Since any blob is read as a
// bool here, stored bytes have to be fetched with Text.
Json Sqlite::Row::Value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_TEXT:
        return Text(column);
    case SQLITE_BLOB:
        return Text(column) == "1";
    default:
        return nullptr;
    }
}

std::string Sqlite::Row::Text(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    // SQLite gives a null pointer for NULL and for a blob of no bytes, and both become an empty
    // string.
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : "";
}

void Sqlite::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Sqlite::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Sqlite::Sqlite(std::filesystem::path file) : m_file(std::move(file))
{
    sqlite3* connection = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, so it has to be created beforehand.
    const int result = sqlite3_open_v2(m_file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // lets Check read its message and still gets it closed.
    m_connection.reset(connection);
    Check(result);
    Check(sqlite3_busy_timeout(connection, kPatienceMilliseconds));
    Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

int Sqlite::Run(Sql sql, Parameters parameters)
{
    ForEach(sql, parameters, [](const Row&) {});
    // The count is that of the latest INSERT, UPDATE or DELETE, so it says nothing about other
    // statements.
    return sqlite3_changes(m_connection.get());
}

void Sqlite::ForEach(Sql sql, Parameters parameters, const std::function<void(const Row&)>& visit)
{
    sqlite3_stmt* statement = Prepare(sql);
    // The reset happens even when visit throws; a statement left half stepped would keep its read
    // transaction open. Do not run the same SQL from within visit, as Prepare would hand out this
    // very statement.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetOnExit(statement, sqlite3_reset);
    // SQLite numbers parameters from 1. A reset keeps old bindings, so a parameter left out would
    // keep its value from the previous run.
    for (int index = 1; const Parameter& parameter : parameters) {
        Check(Bind(statement, index++, parameter));
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        visit(Row(statement));
    }
    Check(result);
}

Json Sqlite::Scalar(Sql sql, Parameters parameters)
{
    Json value;
    // When there are several rows, the last one wins.
    ForEach(sql, parameters, [&value](const Row& row) { value = row.Value(0); });
    return value;
}

void Sqlite::UseWriteAheadLog()
{
    // SQLite does not wait here by itself, and two first starts may meet.
    const auto attempt = [this] {
        return sqlite3_exec(m_connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    };
    int result = attempt();
    // At 10 ms a turn, this gives up after about 2,000 retries, or 20 seconds.
    for (int waited = 0; result == SQLITE_BUSY && waited < kPatienceMilliseconds; result = attempt()) {
        waited += sqlite3_sleep(kRetryMilliseconds);
    }
    Check(result);
    // From here on, the last connection to close may move the log's contents into the main file
    // again.
    Check(sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

sqlite3_stmt* Sqlite::Prepare(Sql sql)
{
    // A failed preparation leaves the entry empty, so the next call tries again.
    auto& cached = m_statements[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql.text, -1, &statement, nullptr));
        cached.reset(statement);
    }
    return cached.get();
}

void Sqlite::Transact(Sql begin, const std::function<void()>& work)
{
    Run(begin);
    try {
        work();
        // COMMIT stands inside the try because it can fail too, and the transaction must then be
        // rolled back.
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so this may fail too.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The first failure is what the caller sees; the result of the rollback does not replace
        // it.
        throw;
    }
}

// Goes from the particular to the general: damage, a full disk, a refused write, then anything
// else with SQLite's own message. The low byte of a result is its primary code, so masking with
// 0xFF catches the extended I/O errors as well.
void Sqlite::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    const char* cause = sqlite3_errmsg(m_connection.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        disk::ThrowDamaged(m_file, cause);
    }
    // The system's own error is kept for some failures only, such as those of opening the memory that processes share
    // to use the log, which is a file too.
    if (result == SQLITE_FULL ||
        ((result & 0xFF) == SQLITE_IOERR && disk::IsFull(sqlite3_system_errno(m_connection.get())))) {
        disk::ThrowFull(m_file);
    }
    // A write that the system refused, and did not say why: a full disk, or a limit on the size of files.
    if (sqlite3_extended_errcode(m_connection.get()) == SQLITE_IOERR_WRITE) {
        throw ServiceError(ErrorCode::Unavailable, fmt::format("Cannot save to {}: the disk would not take the write, "
                                                               "and may be full. Nothing was changed.",
                                                               m_file.string()));
    }
    throw ServiceError(ErrorCode::Unavailable, fmt::format("Cannot use {}: {}.", m_file.string(), cause));
}

} // namespace services
