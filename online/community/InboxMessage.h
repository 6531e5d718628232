#pragma once
// One server mail of the inbox.

#include "core/enums/ChestSetItemType.h"
#include "online/backend/records/MailProperties.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace online {

struct InboxMessageGift {
    core::ChestSetItemType Type = core::ChestSetItemType::Coin;
    std::int32_t Count = 0;
    // The type as the mail named it; SetStringType also sets Type when the
    // text names a known kind, and tells whether it did.
    std::string StringType;

    bool SetStringType(std::string text) {
        StringType = std::move(text);
        const auto kind = core::EnumFromName<core::ChestSetItemType>(StringType);
        if (kind) Type = *kind;
        return kind.has_value();
    }
};

struct InboxMessage {
    std::string MailID;
    bool IsUnread = true;
    bool IsCoinsGetted = false;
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
};

}  // namespace online
