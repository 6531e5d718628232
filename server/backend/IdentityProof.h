#pragma once
// The proof a caller needs before acting on an identity it does not own:
// a token the identity provider accepts now, or a conflict the caller proved
// with such a token in an attach at most kProofLifetimeMs ago.

#include "server/backend/BackendContext.h"

#include <cstdint>
#include <string>

namespace server::identity {

inline constexpr std::int64_t kProofLifetimeMs = 30LL * 60 * 1000;

bool HasProvenConflict(BackendContext& ctx, const std::string& profileId, const std::string& authType,
                       const std::string& externalId);
// Refuses (40307 for a bad token, 40308 for no proof) unless proven.
void RequireProof(BackendContext& ctx, const std::string& profileId, const std::string& authType,
                  const std::string& externalId, const std::string& token);

}  // namespace server::identity
