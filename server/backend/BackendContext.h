#pragma once
// What every backend handler reaches: the database (its lock is held while a
// handler runs), the clock, the real-time hub and the sessions.

#include "server/auth/SessionStore.h"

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
};

}  // namespace server
