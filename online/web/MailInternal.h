/*
 * Stateless calls that receive the runner, address and access token each time and deliver their
 * result through a promise.
 */
#pragma once
// The web service's server mails: the account's untaken mails, and taking one.

#include "online/backend/records/MailDescription.h"
#include "platform/promise/Promise.h"

#include <string>
#include <vector>

namespace platform::engine {
// Declared only, as the class appears here just by reference; code that uses its members must
// include its header.
class Behaviour;
}

namespace online {

class MailInternal {
public:
    static platform::promise::Promise<std::vector<MailDescription>> Get(platform::engine::Behaviour& runner,
                                                                        const std::string& url,
                                                                        const std::string& accessToken);
    // Yields a single mail record, where Get yields a list.
    static platform::promise::Promise<MailDescription> Take(platform::engine::Behaviour& runner, const std::string& url,
                                                            const std::string& accessToken, const std::string& mailId);
};

}  // namespace online
