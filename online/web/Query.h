#pragma once
// One generic request of the web service queue: form fields posted to a path
// below the service's base address (no leading slash). The client adds
// "access_token" and "api_version" itself, so a query holding either is
// refused, never sent. Starts Waiting; Send and Wait switch the state while
// the queue sends it.

#include <map>
#include <string>

namespace online {

enum class EQueryType : int { Unknown = 0, PassLevel = 1 };

class Query {
public:
    enum class EState : int { Waiting = 0, Sending = 1 };

    Query(EQueryType type, std::string url, std::map<std::string, std::string> parameters)
        : Parameters(std::move(parameters)), Type(type), Url(std::move(url)) {}
    Query(std::string url, std::map<std::string, std::string> parameters)
        : Query(EQueryType::Unknown, std::move(url), std::move(parameters)) {}

    void Send() { State = EState::Sending; }
    void Wait() { State = EState::Waiting; }

    std::map<std::string, std::string> Parameters;
    EState State = EState::Waiting;
    EQueryType Type = EQueryType::Unknown;
    std::string Url;
};

class QueryTypeExtension {
public:
    // "" for Unknown, "level={0}" for PassLevel; another value throws
    // std::invalid_argument "For new query type not implemented params format".
    static std::string ParamFormat(EQueryType type);
};

// Adds its query to the web service queue (DatabaseManager).
struct DatabaseQuerySignal {
    online::Query Query;
};

}  // namespace online
