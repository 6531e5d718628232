#pragma once
// What every backend handler reaches: the database (its lock is held while a
// handler runs), the clock, the real-time hub and the sessions.

#include "server/auth/SessionStore.h"

#include <deque>
#include <string>

namespace server {

class Database;
class ServerClock;
class RttHub;

struct BackendContext {
    Database& db;
    ServerClock& clock;
    RttHub& hub;
    SessionStore sessions;
    // "http://127.0.0.1:<port>": the base of the addresses the server hands out (file downloads).
    std::string publicBase;
    bool testMode = false;
    // In test mode, the web service's and the report server's POSTs as they
    // arrived ({"path", "fields": [[name, value], ...]} texts, oldest first,
    // the newest 1000), read by "/test/requests". Guarded by the database lock.
    std::deque<std::string> requestJournal;
};

}  // namespace server
