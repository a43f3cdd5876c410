#include "server/store/Database.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 5000;

int bindArgument(sqlite3_stmt* statement, int index, const Json::Value& argument) {
    switch (argument.type()) {
        case Json::nullValue: return sqlite3_bind_null(statement, index);
        case Json::realValue: return sqlite3_bind_double(statement, index, argument.asDouble());
        case Json::stringValue: return sqlite3_bind_text(statement, index, argument.asCString(), -1, SQLITE_STATIC);
        default: return sqlite3_bind_int64(statement, index, argument.asInt64());
    }
}

Json::Value readColumn(sqlite3_stmt* statement, int column) {
    const char* declared = sqlite3_column_decltype(statement, column);
    if (declared && std::string_view(declared) == "BOOLEAN") return sqlite3_column_int(statement, column) != 0;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return static_cast<Json::Int64>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }
}

/// The file holds account ids and the sealing key, so it is its owner's alone.
void createPrivately(const fs::path& file) {
    if (fs::exists(file)) return;
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream(file).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace

Database::Database(const fs::path& file) : m_handle(nullptr, sqlite3_close) {
    createPrivately(file);
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.c_str(), &handle);
    m_handle.reset(handle);
    check(status == SQLITE_OK);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

sqlite3_stmt* Database::prepared(const char* sql) {
    auto [kept, isNew] = m_statements.try_emplace(sql, nullptr, sqlite3_finalize);
    if (!isNew) return kept->second.get();
    sqlite3_stmt* statement = nullptr;
    const int status = sqlite3_prepare_v3(m_handle.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    kept->second.reset(statement);
    if (status != SQLITE_OK) m_statements.erase(kept);
    check(status == SQLITE_OK);
    return statement;
}

Json::Value Database::query(const char* sql, std::initializer_list<Json::Value> arguments) {
    sqlite3_stmt* statement = prepared(sql);
    // Ready for the next time, and holding on to none of the arguments, whatever happens below.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> resetting(statement, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });

    int index = 0;
    for (const Json::Value& argument : arguments) check(bindArgument(statement, ++index, argument) == SQLITE_OK);

    Json::Value result(Json::arrayValue);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Json::Value& next = result.append(Json::objectValue);
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            next[sqlite3_column_name(statement, column)] = readColumn(statement, column);
        }
    }
    check(status == SQLITE_DONE);
    return result;
}

void Database::rollBack() {
    // Fails only where SQLite has rolled back by itself.
    sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(bool succeeded) const {
    if (succeeded) return;
    const std::string what = std::string("database: ") + sqlite3_errmsg(m_handle.get());
    const int code = sqlite3_errcode(m_handle.get());
    if (code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY) throw DiskRefusal(what);
    throw std::runtime_error(what);
}

}  // namespace server
