#pragma once
// Clans as the backend keeps them: the group object of the wire, roles,
// members, the chat channel of a group and the clan points a member earns.
// Called with the database lock held.

#include "server/backend/BackendContext.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace server::groups {

using Json = nlohmann::json;

inline constexpr int kMaxMembers = 50;

bool Exists(BackendContext& ctx, const std::string& groupId);
// The group object ("groupId", "ownerId", "name", "isOpenGroup", "summaryData",
// "memberCount", "members", "createdAt", "updatedAt"); 404 when missing.
Json GroupJson(BackendContext& ctx, const std::string& groupId);
// "OWNER", "ADMIN", "MEMBER", or empty for a non-member.
std::string Role(BackendContext& ctx, const std::string& groupId, const std::string& profileId);
std::vector<std::string> Members(BackendContext& ctx, const std::string& groupId);
std::optional<std::string> GroupOf(BackendContext& ctx, const std::string& profileId);
// Refuses (404, 40304) unless the caller is the group's owner or an admin.
void RequireManager(BackendContext& ctx, const std::string& groupId, const std::string& profileId);
// Refuses (40345) unless the caller is a member.
void RequireMember(BackendContext& ctx, const std::string& groupId, const std::string& profileId);
std::vector<std::string> BanList(BackendContext& ctx, const std::string& groupId);
void AppendBan(BackendContext& ctx, const std::string& groupId, const std::string& profileId);
void AddMember(BackendContext& ctx, const std::string& groupId, const std::string& profileId, const std::string& role,
               const std::string& attributes);
// Removes a member; an owner leaving hands the clan to the longest-standing
// admin (else member), and the last one out deletes the clan.
void RemoveMember(BackendContext& ctx, const std::string& groupId, const std::string& profileId);
// A member attributes object as stored (an object of at most 2 KiB).
std::string Attributes(const Json& value, const char* name);

std::string ChannelOf(const std::string& groupId);
std::optional<std::string> GroupOfChannel(const std::string& channelId);

// One clan point for `target` (a clan board, or "team_score"): allowed once
// per level the member passed since joining or since the last point there;
// refused with 40312 otherwise.
void TakeClanPoint(BackendContext& ctx, const std::string& groupId, const std::string& profileId,
                   const std::string& target);

}  // namespace server::groups
