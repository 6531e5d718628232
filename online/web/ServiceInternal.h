#pragma once
// The web service's mail relay: the reply body as it came.

#include "platform/promise/Promise.h"

#include <string>

namespace platform::engine {
class Behaviour;
}

namespace online {

class ServiceInternal {
public:
    static platform::promise::Promise<std::string> SendMail(platform::engine::Behaviour& runner, const std::string& url,
                                                            const std::string& subject, const std::string& body,
                                                            const std::string& version);
};

}  // namespace online
