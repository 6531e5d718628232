#pragma once
// The support service's identity for the game (designer record of
// HelpshiftSystemInstaller; every field comes from the asset). ApiKey and
// TokenRead are kept for the asset's sake and read by nothing. TokenWrite
// is the credential for writing tickets: it only ever becomes a ticket
// request's Authorization header, built at the request, and is never logged;
// the shipped asset leaves it empty.

#include <string>

namespace online {

struct HelpshiftSettings {
    std::string ApiKey;
    std::string DomainName;
    std::string AppId;
    // Tickets go to ApiUrl + "/issues".
    std::string ApiUrl;
    std::string TokenRead;
    std::string TokenWrite;
};

}  // namespace online
