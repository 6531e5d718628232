#pragma once
// The game's static reader of backend replies. Replies are outside data:
// every reader either gives a whole record or throws
// BcResponseParseException naming what broke the reply's rules; nothing else
// escapes. A reply nested deeper than kMaxDepth levels is refused before it
// is read.
//
// ParseScriptResult: the cloud-script envelope {"status", "data": {"success",
// "response" (an object or null)}}.
// ParseAuthentication: the sign-in reply into the signed-in player. "data",
// "data"."statistics" and "data"."locationInfo" must be objects and every
// member read must be there; null stands only for "pictureUrl" (an empty
// text) and the four times ("0"). Numbers must read as their type (a
// 32-bit integer outside 32 bits does not). Only the identities are read
// under a guard: when "data"."identities" is no object, the line
// "[BcResponseParser] <reason>" is logged and the identities read so far
// stay. The save entity, the sign-in kind and the clan fields stay unset.
// ParseSaveData: the entity list reply {"data": {"entities": [...]}} of
// "save_data" entities, in order; an entity that cannot be read (no
// "forceUse", say) is left out alone. ParseSaveDataInternal reads one entity.
// ParseGroup: a clan reply; the group is "data"."response"."data" when
// "data" holds a "response", else "data" itself. ParseGroups: "data"."groups"
// (empty when "data"."count" is below 1). ParseGroupMembersInternal: the
// members (none when the count is below 1); attributes of at most five
// entries get the defaults of missing keys ("TeamMate", 0, 0, 0, now), six
// or more must hold every key. A role is its EClanRole name in exact case or
// its number. ParseGroupJoinResponse: ("success", "joined") of the script's
// response.
// ParseChatMessageInternal: one chat message; its kind ("messageType") and
// service type by name (any case) or number; nullptr (logged at Trace) for a
// kind number it does not know. "helpTaken" absent reads 100; "customData"
// null is none, absent an empty object. ParseChatMessages: the history of a
// connect reply, unknown kinds left out; empty as a whole when any message
// cannot be read. ParseRTTChatCallback: a real-time event; nothing for
// another service or an operation other than INCOMING/UPDATE (both logged
// at Trace). ParseChatMessageId: "data"."msgId" of a post reply.
// ParseFriends: the script's response array of friends who play; a
// statistic must be a JSON integer. ParseInternalMails: the mails of
// "mail/mail_get"; none for an "entityListCount" below 1, else exactly that
// many elements of "entityList" (a count that differs from the elements
// fails). A gift whose type names no kind (InboxMessageGift::SetStringType:
// a member name in any case, a member's number, an alias), or with a count
// outside 1..kMaxGiftCount, is left out of its mail (logged), never paid as
// coins.
// ParsePrivateMessages: a page of the message box; empty when
// "data"."results"."count" is below 1, else one message per item, in order.
// ParseRTTMessagingCallback: a real-time event; nothing for another service
// (logged at Trace) or another operation than "INCOMING". A message's
// "type" must be a JSON integer of EPrivateMessageType.
// ParseLeaderBoardPlayer / ParseLeaderBoardGroup: a board page {"data":
// {"leaderboardId", "leaderboard": [...]}}, entries in reply order; an entry
// needs every member it reads, but a missing or null "teamId"/"teamName" in
// its "data" reads as the empty text and a null "pictureUrl" as no avatar.

#include "online/backend/records/AuthenticationDescription.h"
#include "online/backend/records/BcScriptResult.h"
#include "online/backend/records/FriendDescription.h"
#include "online/backend/records/MailDescription.h"
#include "online/backend/records/IChatMessageDescription.h"
#include "online/backend/records/IPrivateMessageDescription.h"
#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "online/backend/records/SaveDataDescription.h"
#include "online/backend/records/TeamDescription.h"
#include "platform/json/JsonFwd.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace online {

class BcResponseParseException : public std::runtime_error {
public:
    explicit BcResponseParseException(const std::string& message) : std::runtime_error(message) {}
};

class BcResponseParser {
public:
    static constexpr int kMaxDepth = 128;

    static BcScriptResult ParseScriptResult(std::string_view reply);
    static AuthenticationDescription ParseAuthentication(std::string_view reply);
    static std::vector<SaveDataDescription> ParseSaveData(std::string_view reply);
    static SaveDataDescription ParseSaveDataInternal(const platform::json::Json& entity);
    // The save entities of an outside identity's owner ("data"."response"
    // ."entities"): empty when the reply is of the wrong shape, an entity
    // that cannot be read left out alone; a reply that is no JSON throws.
    static std::vector<SaveDataDescription> ParseExternalSaveData(std::string_view reply);
    static TeamDescription ParseGroup(std::string_view reply);
    static std::vector<TeamDescription> ParseGroups(std::string_view reply);
    static TeamDescription ParseGroupInternal(const platform::json::Json& group);
    static std::vector<UserDescription> ParseGroupMembersInternal(const platform::json::Json& members,
                                                                  std::int32_t memberCount);
    static std::pair<bool, bool> ParseGroupJoinResponse(std::string_view reply);

    static constexpr std::int32_t kMaxGiftCount = 100000;
    static std::vector<FriendDescription> ParseFriends(std::string_view reply);
    static FriendDescription ParseFriendInternal(const platform::json::Json& friendObject);
    static std::vector<MailDescription> ParseInternalMails(std::string_view reply);
    static MailDescription ParseInternalMailInternal(const platform::json::Json& mail);

    using ChatMessages = std::vector<std::shared_ptr<const IChatMessageDescription>>;
    static std::shared_ptr<const IChatMessageDescription> ParseChatMessageInternal(const platform::json::Json& message);
    static ChatMessages ParseChatMessages(std::string_view reply);
    static ChatMessages ParseRTTChatCallback(std::string_view eventJson);
    static std::string ParseChatMessageId(std::string_view reply);

    using PrivateMessages = std::vector<std::shared_ptr<const IPrivateMessageDescription>>;
    static PrivateMessages ParsePrivateMessages(std::string_view reply);
    static std::shared_ptr<const IPrivateMessageDescription> ParsePrivateMessageInternal(const platform::json::Json& item);
    static PrivateMessages ParseRTTMessagingCallback(std::string_view eventJson);
    static std::shared_ptr<const IPrivateMessageDescription> ParseRTTMessageInternal(const platform::json::Json& data);

    static LeaderBoardPlayerDescription ParseLeaderBoardPlayer(std::string_view reply);
    static LeaderBoardGroupDescription ParseLeaderBoardGroup(std::string_view reply);
    static LeaderBoardPlayerEntry ParseLeaderBoardPlayerEntry(const platform::json::Json& element);
    static LeaderBoardGroupEntry ParseLeaderBoardGroupEntry(const platform::json::Json& element);

    // The reply as JSON, refusing malformed text and too deep nesting.
    static platform::json::Json ReadReply(std::string_view reply);
};

}  // namespace online
