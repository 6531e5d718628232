#pragma once
// The server mail through the scripts "mail/mail_get" (the mails that fit the
// player: his id, level, clan, language and country) and "mail/mail_delete"
// (a mail addressed to the player alone, after receipt). A refusal rejects
// with BrainCloudFailureException, a reply that cannot be read with
// BcResponseParseException.

#include "online/backend/records/MailDescription.h"
#include "online/backend/records/UserDescription.h"
#include "platform/promise/Promise.h"

#include <string>
#include <vector>

namespace online {

class BackendClient;

class BrainCloudGlobalEntityExtensions {
public:
    static platform::promise::Promise<std::vector<MailDescription>> InternalMailGetPromise(
        BackendClient& client, const UserDescription& user, const std::string& teamId, const std::string& language,
        const std::string& country);
    static platform::promise::Promise<void> InternalMailDeletePromise(BackendClient& client, const std::string& mailId);
};

}  // namespace online
