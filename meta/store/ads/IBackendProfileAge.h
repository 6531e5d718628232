#pragma once
// When the player's backend profile was created, as the last backend
// sign-in of this run reported it; none before one has succeeded. The
// interstitial rules wait for it.

#include "core/time/DateTime.h"

#include <optional>

namespace meta {

class IBackendProfileAge {
public:
    virtual ~IBackendProfileAge() = default;
    virtual std::optional<core::DateTime> GetProfileCreated() const = 0;
};

}  // namespace meta
