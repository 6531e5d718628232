#pragma once
// The player's live backend session as the support tickets carry it: the
// local support endpoint files a ticket only for a player signed in to the
// backend. Empty while the player is not signed in.

#include <string>

namespace online {

class IBackendSessionSource {
public:
    virtual ~IBackendSessionSource() = default;
    virtual std::string GetBackendSessionId() const = 0;
};

}  // namespace online
