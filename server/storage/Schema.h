#pragma once
// The schema's versions. PRAGMA user_version holds the version a file is at;
// opening runs every later migration in order, each in its own transaction.
// A file from a newer server (a version above Latest) is refused, not touched.

#include <string>
#include <vector>

namespace server {

class Database;

struct Schema {
    static const std::vector<std::string>& Migrations();
    static int Latest();
    static void Migrate(Database& db, int currentVersion);
};

}  // namespace server
