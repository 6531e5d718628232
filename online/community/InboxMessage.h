#pragma once
// One mail of the inbox: a server mail (made by FromDescription) or one
// that the game makes itself (the update notice), which alone may carry a
// Callback.

#include "core/enums/ChestSetItemType.h"
#include "online/backend/records/MailProperties.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

struct MailDescription;

struct InboxMessageGift {
    core::ChestSetItemType Type = core::ChestSetItemType::Coin;
    std::int32_t Count = 0;
    // The kind as the backend wrote it. Setting it also sets Type: a member
    // name in any letter case, a member's decimal number, or one of the
    // older aliases ("Coins", "EnergyRestore", ...) in exact case. Any other
    // text, or a number that names no member, sets Coin and answers false:
    // the backend's reader leaves such a gift out rather than pay it as coins.
    std::string StringType;

    bool SetStringType(std::string text);
    // The kind a text names, by the rules above; none for any other text.
    static std::optional<core::ChestSetItemType> KindOf(std::string_view text);
};

struct InboxMessage {
    std::string MailID;
    bool IsUnread = true;
    bool IsCoinsGetted = false;
    // Not filled for server mails.
    std::optional<std::chrono::system_clock::time_point> StartDate;
    std::optional<std::chrono::system_clock::time_point> EndDateTime;
    std::string Title;
    std::string Body;
    std::string Signature;
    std::vector<InboxMessageGift> Gifts;
    std::string Url;
    std::string UrlLabel;
    std::string RewardName;
    std::int32_t RewardCount = 0;
    std::int32_t Lifetime = 0;
    std::int32_t Priority = 0;
    bool Autorun = false;
    MailProperties Properties;
    std::chrono::system_clock::time_point MessageSendTime;
    // Run by the inbox window when the player claims the mail; not saved.
    std::function<void()> Callback;

    // A new unread mail of the backend's record, gifts not taken, no dates
    // and no callback.
    static InboxMessage FromDescription(const MailDescription& description);
    // True when EndDateTime lies before `time`; a mail without one counts
    // as ended at the earliest date.
    bool IsFinished(std::chrono::system_clock::time_point time) const;
    // Every field at its default: what the inbox answers when no mail is unread.
    bool IsEmpty() const;
};

}  // namespace online
