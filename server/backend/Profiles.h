#pragma once
// Players as the backend keeps them: creation, the sign-in reply, their
// statistics and identities, and the test identity provider's check of an
// external token. Called with the database lock held.

#include "server/backend/BackendContext.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace server::profiles {

using Json = nlohmann::json;

// A new random id in the 8-4-4-4-12 form (clan ids must hold a "-").
std::string NewId();

// The identity kinds of the wire: "Facebook", "Google", "Steam", "GameCenter", "Apple".
bool IsAuthType(const std::string& text);
// A refused (400) unknown kind.
void RequireAuthType(const std::string& text);

std::string Create(BackendContext& ctx, const Json& device);
void UpdateDevice(BackendContext& ctx, const std::string& profileId, const Json& device);
bool Exists(BackendContext& ctx, const std::string& profileId);
std::string Name(BackendContext& ctx, const std::string& profileId);
std::string PictureUrl(BackendContext& ctx, const std::string& profileId);
std::map<std::string, std::int64_t> Statistics(BackendContext& ctx, const std::string& profileId);
std::int64_t Statistic(BackendContext& ctx, const std::string& profileId, const std::string& name);
Json StatisticsJson(BackendContext& ctx, const std::string& profileId);
Json IdentitiesJson(BackendContext& ctx, const std::string& profileId);

// Moves last login into previous login and stamps now.
void StampLogin(BackendContext& ctx, const std::string& profileId);
// The "data" of a sign-in reply without the session members.
Json SignInData(BackendContext& ctx, const std::string& profileId);

std::optional<std::string> IdentityOwner(BackendContext& ctx, const std::string& authType, const std::string& externalId);
// The test identity provider knows this (kind, id) and this token.
bool ProviderAccepts(BackendContext& ctx, const std::string& authType, const std::string& externalId,
                     const std::string& token);

}  // namespace server::profiles
