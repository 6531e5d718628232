/*
 * Resolves gift texts into ChestSetItemType values, builds inbox mails from backend records and
 * answers two questions about a mail's state. SetStringType relies on KindOf, which tries member
 * names first, then decimal numbers, then the alias table, and stops at the first rule that
 * settles the text. FromDescription copies the gift list as it stands, without resolving its texts
 * again.
 */
#include "online/community/InboxMessage.h"

#include "online/backend/records/MailDescription.h"

#include <array>
#include <charconv>
#include <utility>

namespace online {

namespace {

using core::ChestSetItemType;

// The array size below is written by hand and must equal the number of rows. A larger size would
// add a row with an empty Text, which an empty gift text would then match.
struct InboxGiftAlias {
    std::string_view Text;
    ChestSetItemType Kind;
};

// Names the backend's operators wrote before the kinds were renamed.
constexpr std::array<InboxGiftAlias, 11> kInboxGiftAliases{{
    {"Coins", ChestSetItemType::Coin},
    {"Acceleration", ChestSetItemType::AccelerationBooster},
    {"AccelerationInfinity", ChestSetItemType::AccelerationBoosterInfinity},
    {"EnergyRestore", ChestSetItemType::LifeRestore},
    {"EnergyIncreaseMax", ChestSetItemType::LifeIncreaseMax},
    {"EnergyInfinity", ChestSetItemType::LifeInfinity},
    {"QuickResources", ChestSetItemType::QuickResourcesBonus},
    {"ProductionVan", ChestSetItemType::ProductionVanBooster},
    {"ProductionVanInfinity", ChestSetItemType::ProductionVanBoosterInfinity},
    {"SuperWorker", ChestSetItemType::SuperWorkerBooster},
    {"SuperWorkerInfinity", ChestSetItemType::SuperWorkerBoosterInfinity},
}};

// Accepts one optional minus sign followed by digits only: "-3" and "007" pass, while "", "-" and
// "+3" do not. Length is not limited, so KindOf must still handle a number too large for int.
bool InboxGiftIsDecimal(std::string_view text) {
    std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

}  // namespace

std::optional<ChestSetItemType> InboxMessageGift::KindOf(std::string_view text) {
    if (auto named = core::EnumFromName<ChestSetItemType>(text, true)) return named;
    if (InboxGiftIsDecimal(text)) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // A text such as "99999999999" passes the digit check but overflows int; from_chars
        // reports it in `error`.
        if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        // Matching against the listed members keeps a number outside the enum from being cast into
        // it.
        for (const auto& member : core::EnumMembers<ChestSetItemType>::Items) {
            if (static_cast<int>(member.Value) == number) return member.Value;
        }
        return std::nullopt;
    }
    for (const InboxGiftAlias& alias : kInboxGiftAliases) {
        if (alias.Text == text) return alias.Kind;
    }
    return std::nullopt;
}

bool InboxMessageGift::SetStringType(std::string text) {
    StringType = std::move(text);
    const std::optional<ChestSetItemType> kind = KindOf(StringType);
    // StringType keeps the text even when it names no kind, so only the returned false tells an
    // unknown gift from real coins.
    Type = kind.value_or(ChestSetItemType::Coin);
    return kind.has_value();
}

// StartDate and EndDateTime stay unset, so IsFinished answers true for the new mail whatever the
// time.
InboxMessage InboxMessage::FromDescription(const MailDescription& description) {
    InboxMessage message;
    message.MailID = description.mail_id;
    message.IsUnread = true;
    message.IsCoinsGetted = false;
    message.Title = description.title;
    message.Body = description.body;
    message.Signature = description.signature;
    message.Gifts = description.gifts;
    message.Url = description.url;
    message.UrlLabel = description.urlLabel;
    message.RewardName = description.reward_name;
    message.RewardCount = description.reward_count;
    message.Lifetime = description.lifetime;
    message.Priority = description.priority;
    message.Autorun = description.autorun;
    message.Properties = description.properties;
    message.MessageSendTime = description.message_send_time;
    return message;
}

bool InboxMessage::IsFinished(std::chrono::system_clock::time_point time) const {
    // The comparison is strict: a mail ending exactly at `time` is not finished yet.
    return !EndDateTime.has_value() || *EndDateTime < time;
}

bool InboxMessage::IsEmpty() const {
    // IsUnread defaults to true, so a mail marked read is not empty even with all else blank. A
    // field added to InboxMessage needs its own test below, or a mail filling only that field
    // would count as empty.
    const InboxMessage none;
    const MailProperties& p = Properties;
    const bool noProperties = p.start_version.empty() && p.version.empty() && p.level_progress == 0 &&
                              p.user_id.empty() && p.user_team.empty() && p.country.empty() && p.language.empty();
    return MailID.empty() && IsUnread == none.IsUnread && IsCoinsGetted == none.IsCoinsGetted && !StartDate &&
           !EndDateTime && Title.empty() && Body.empty() && Signature.empty() && Gifts.empty() && Url.empty() &&
           UrlLabel.empty() && RewardName.empty() && RewardCount == 0 && Lifetime == 0 && Priority == 0 &&
           !Autorun && noProperties && MessageSendTime == none.MessageSendTime && !Callback;
}

}  // namespace online
