#pragma once
// Sends one queued query: marks it Sending, posts its parameters with
// "access_token" and "api_version" added to <base>/<Url>, and reads the reply
// as JSON. A reply whose "error" is true rejects with its "errorMessage"
// (empty when absent); any other JSON reply resolves. A query whose own
// parameters hold "access_token" or "api_version" is refused and logged
// (QueryRefusedException), never sent with the key twice. Transport
// failures reject as WebQuery::Query does (an HTTP error keeps its status).

#include "online/web/Query.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <string>

namespace platform::engine {
class Behaviour;
}

namespace online {

class UniversalQuery {
public:
    static platform::promise::Promise<void> SendQuery(platform::engine::Behaviour& runner, const std::string& baseUrl,
                                                      const std::string& accessToken,
                                                      const std::shared_ptr<online::Query>& query);
};

}  // namespace online
