#pragma once

#include "engine/base/json.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

/// A connection to a SQLite file, for one thread at a time. Failures throw a `ServiceError` that names the file.
class Sqlite {
public:
    /// A statement's text. It must be a constant, so no value can get into a query except as a parameter.
    struct Sql {
        consteval Sql(const char* constant) : text(constant) {}
        const char* text;
    };

    struct Blob {
        std::string_view bytes;
    };

    /// Numbers and text are stored as such, and a flag as a blob of one byte.
    using Parameter = std::variant<engine::Json, Blob>;
    using Parameters = std::initializer_list<Parameter>;

    /// One row of an answer, valid while it is being visited.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

        engine::Json Value(int column) const;
        /// The bytes of a text or a blob.
        std::string Text(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    explicit Sqlite(std::filesystem::path file);

    /// Answers how many rows it changed.
    int Run(Sql sql, Parameters parameters = {});
    void ForEach(Sql sql, Parameters parameters, const std::function<void(const Row&)>& visit);
    /// The first column of the answer's only row; null without a row.
    engine::Json Scalar(Sql sql, Parameters parameters = {});

    /// Runs `work` as the file's only writer, and keeps all of its changes or, when it throws, none.
    void Write(const std::function<void()>& work) { Transact("BEGIN IMMEDIATE", work); }
    /// Runs `work` on one unchanging view of the file.
    void Read(const std::function<void()>& work) { Transact("BEGIN", work); }

    /// Switches to write-ahead logging. Until then, closing never moves an existing log into the file.
    void UseWriteAheadLog();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(Sql sql);
    void Transact(Sql begin, const std::function<void()>& work);
    void Check(int result) const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
};

} // namespace services
