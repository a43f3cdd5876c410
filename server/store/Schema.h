#pragma once

namespace server {

class Database;

/// Creates the tables that the file does not have yet.
void createTables(Database& db);

}  // namespace server
