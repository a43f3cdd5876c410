#pragma once

#include <json/json.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The disk is full, read-only or broken.
struct DiskRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An SQLite file, spoken to through prepared statements only. Rows come back as JSON objects keyed by column name,
/// so a query can spell out a reply; a column declared BOOLEAN comes back as a flag. Faults throw std::runtime_error.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    Json::Value rows(const char* sql, const auto&... arguments) { return query(sql, {Json::Value(arguments)...}); }

    /// The first row; null when there is none.
    Json::Value row(const char* sql, const auto&... arguments) { return rows(sql, arguments...).get(0U, {}); }

    /// The first row of a query with one column; null when there is none.
    Json::Value value(const char* sql, const auto&... arguments) {
        const Json::Value first = row(sql, arguments...);
        return first.empty() ? Json::Value() : *first.begin();
    }

    void run(const char* sql, const auto&... arguments) { rows(sql, arguments...); }

    /// Several statements without arguments.
    void runScript(const char* sql);

    /// Does all of `work` or, if it throws, none of it. What it did is on disk when this returns.
    void transact(auto&& work) {
        run("BEGIN IMMEDIATE");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    Json::Value query(const char* sql, std::initializer_list<Json::Value> arguments);
    /// Each statement is prepared once, the first time that it runs, and kept.
    sqlite3_stmt* prepared(const char* sql);
    void rollBack();
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    /// Finalized before the handle is closed.
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
};

}  // namespace server
