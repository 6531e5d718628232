/*
 * Converts inbox mails and their gifts to and from JSON. The gift record is declared through the
 * library's macro, while the mail has a hand-written pair of functions, since only part of its
 * fields is stored. Both functions list the same keys, and the gift list inside a mail goes
 * through the gift record. A field that must survive a restart has to be added to both lists under
 * one key.
 */
#pragma once
// The stored form of the inbox (profile key "inbox"): what the player's
// mails need across a restart, above all the read and taken marks. The
// dates, the filters and the callback stay out: a stored mail is shown and
// claimed, never sent again.

#include "online/community/InboxMessage.h"
#include "platform/json/Json.h"

namespace online {

// Both the resolved Type and the backend's own text are stored, so a gift whose text named no kind
// still carries that text beside its Coin type.
PLATFORM_JSON_RECORD_WITH_DEFAULT(InboxMessageGift, Type, Count, StringType)

template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
inline void to_json(BasicJsonType& out, const InboxMessage& message) {
    // Replaces whatever `out` held, so the result carries no keys but those written below.
    out = BasicJsonType::object();
    ::platform::json::detail::WriteField(out, "MailID", message.MailID);
    ::platform::json::detail::WriteField(out, "IsUnread", message.IsUnread);
    ::platform::json::detail::WriteField(out, "IsCoinsGetted", message.IsCoinsGetted);
    ::platform::json::detail::WriteField(out, "Title", message.Title);
    ::platform::json::detail::WriteField(out, "Body", message.Body);
    ::platform::json::detail::WriteField(out, "Signature", message.Signature);
    ::platform::json::detail::WriteField(out, "Gifts", message.Gifts);
    ::platform::json::detail::WriteField(out, "Url", message.Url);
    ::platform::json::detail::WriteField(out, "UrlLabel", message.UrlLabel);
    ::platform::json::detail::WriteField(out, "RewardName", message.RewardName);
    ::platform::json::detail::WriteField(out, "RewardCount", message.RewardCount);
    ::platform::json::detail::WriteField(out, "Lifetime", message.Lifetime);
    ::platform::json::detail::WriteField(out, "Priority", message.Priority);
    ::platform::json::detail::WriteField(out, "Autorun", message.Autorun);
}

// Fields without a key here (StartDate, EndDateTime, Properties, MessageSendTime, Callback) keep
// what `message` held before the call. Read into a new InboxMessage, they stay at their defaults;
// with no EndDateTime, IsFinished then answers true for any time. Renaming a key cuts off the
// values that existing saves hold under the old one.
template <typename BasicJsonType, ::platform::json::detail::EnableIfJson<BasicJsonType> = 0>
inline void from_json(const BasicJsonType& in, InboxMessage& message) {
    ::platform::json::detail::RequireObject(in);
    ::platform::json::detail::ReadField(in, "MailID", message.MailID, false);
    ::platform::json::detail::ReadField(in, "IsUnread", message.IsUnread, false);
    ::platform::json::detail::ReadField(in, "IsCoinsGetted", message.IsCoinsGetted, false);
    ::platform::json::detail::ReadField(in, "Title", message.Title, false);
    ::platform::json::detail::ReadField(in, "Body", message.Body, false);
    ::platform::json::detail::ReadField(in, "Signature", message.Signature, false);
    ::platform::json::detail::ReadField(in, "Gifts", message.Gifts, false);
    ::platform::json::detail::ReadField(in, "Url", message.Url, false);
    ::platform::json::detail::ReadField(in, "UrlLabel", message.UrlLabel, false);
    ::platform::json::detail::ReadField(in, "RewardName", message.RewardName, false);
    ::platform::json::detail::ReadField(in, "RewardCount", message.RewardCount, false);
    ::platform::json::detail::ReadField(in, "Lifetime", message.Lifetime, false);
    ::platform::json::detail::ReadField(in, "Priority", message.Priority, false);
    ::platform::json::detail::ReadField(in, "Autorun", message.Autorun, false);
}

}  // namespace online
