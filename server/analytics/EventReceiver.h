#pragma once
// The local stand-in of the publisher's event receiver,
// "POST /analytics/EventReceiver/batch" (server/README.md, "Event
// receiver"): it checks the app id and the key's form, answers one result
// per event keyed by its Id, and assigns a user id to a session on that
// session's first batch. A test-only call sets its faults: status 500 with
// an empty body, a dropped connection, validation failures for named events,
// named events left out of the results, a slow answer. What it received is
// kept (the newest 1000 events, without the key). In memory, one lock.

#include "server/http/HttpMessage.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace server {

class EventReceiver {
public:
    EventReceiver();
    ~EventReceiver();

    HttpResponse Batch(const HttpRequest& request);
    // "POST /test/analytics/receiver": {"status500", "drop", "invalid": [names],
    // "omit": [names], "delayMs"}; each missing field is switched off.
    HttpResponse SetFaults(const HttpRequest& request);
    nlohmann::json Received();
    void Reset();
    // Slow answers waiting now, and later ones, reply at once.
    void Stop();

private:
    struct Faults {
        bool status500 = false;
        bool drop = false;
        std::set<std::string> invalid;
        std::set<std::string> omit;
        int delayMs = 0;
    };

    std::mutex _lock;
    std::condition_variable _wake;
    bool _stopping = false;
    std::uint64_t _generation = 0;
    Faults _faults;
    std::deque<nlohmann::json> _received;
    std::map<std::string, std::string> _userIds;  // session id -> user id
};

}  // namespace server
