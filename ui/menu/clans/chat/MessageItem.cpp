/*
 * Holds what the chat entries have in common: storing a message, deciding whether the player wrote
 * it, naming the author and keeping the age line current. Reinitialize and Despawned bracket one
 * use of a pooled entry, and both go through SetMessage and ForgetAge, so no age state leaks from
 * one message to the next. ShowAge compares a numeric key with the last one written and builds the
 * text only on a change.
 */
#include "ui/menu/clans/chat/MessageItem.h"

#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/IProfileManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/clans/ClanAge.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clans/chat/ChatLabels.h"

#include <chrono>
#include <stdexcept>

namespace ui {

namespace {

constexpr const char* kMessageItemYou = "ui.common.you";
constexpr const char* kMessageItemTeammate = "Teammate";

// What the age text shows of a span, as one number: the same number, the
// same text. Under a second (or in the future) "just now"; under an hour
// minutes and seconds; under a day hours and minutes; else days and hours.
std::int64_t MessageItemAgeKey(std::chrono::milliseconds span) {
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(span).count();
    if (seconds < 1) return -1;
    // The large offsets keep the three ranges apart. Without them 3600 seconds would give 60
    // minutes, the same key as 60 seconds, and the label would not be rewritten. With them 7200
    // seconds gives 1000000000120 and 90000 seconds gives 2000000000025.
    if (seconds >= 86400) return 2'000'000'000'000 + seconds / 3600;
    if (seconds >= 3600) return 1'000'000'000'000 + seconds / 60;
    return seconds;
}

}  // namespace

void MessageItem::Construct(platform::signals::SignalBus& signalBus, online::ClansManager* clansManager,
                            online::IProfileManager* profileManager, core::ILocalizationSystem* localizationSystem,
                            online::INetworkTimeManager* networkTimeManager,
                            analytics::IGameAnalyticsGroup* gameAnalyticsGroup) {
    _signalBus = &signalBus;
    _clansManager = clansManager;
    _profileManager = profileManager;
    _localizationSystem = localizationSystem;
    _networkTimeManager = networkTimeManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
}

void MessageItem::Reinitialize(platform::engine::SceneObject* parent, Description message) {
    gameObject().SetParent(parent, true);
    SetMessage(std::move(message));
    // Set after SetParent, so a scale changed by the move to the new parent does not stay.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ForgetAge();
}

void MessageItem::Despawned() {
    gameObject().SetActive(false);
    SetMessage(nullptr);
    ForgetAge();
}

void MessageItem::SetMessage(Description message) {
    _messageDescription = std::move(message);
    // Tests the member, because the parameter is empty after the move. Without a message the time
    // falls back to a default DateTime.
    _createdAt = _messageDescription != nullptr ? _messageDescription->Message().created_at : core::DateTime{};
}

online::EChatMessageType MessageItem::GetMessageType() const {
    if (!_messageDescription) throw std::logic_error("[MessageItem] The entry holds no message");
    return _messageDescription->Message().type;
}

std::string MessageItem::Localized(std::string_view key) const {
    // Without a localization system the key itself becomes the text.
    return _localizationSystem != nullptr ? _localizationSystem->_(key) : std::string(key);
}

std::string MessageItem::GetTime(core::DateTime createdAt) const {
    const auto now = chat::ChatNow(_networkTimeManager);
    return GetTimeString(std::chrono::duration_cast<core::TimeSpan>(now - createdAt));
}

std::string MessageItem::GetTimeString(core::TimeSpan span) const {
    return _localizationSystem != nullptr ? ClanAgeText(*_localizationSystem, span) : std::string();
}

void MessageItem::ShowAge(platform::ui::Text* label, core::DateTime createdAt) {
    if (label == nullptr) return;
    // One clock reading serves both the key and the text, so the two cannot fall on different
    // seconds.
    const auto now = chat::ChatNow(_networkTimeManager);
    const std::int64_t key = MessageItemAgeKey(std::chrono::duration_cast<std::chrono::milliseconds>(now - createdAt));
    // ForgetAge sets the stored label to null, which cannot equal the non-null label here, so the
    // next call writes.
    if (label == _shownAgeLabel && key == _shownAgeKey) return;
    _shownAgeLabel = label;
    _shownAgeKey = key;
    chat::SetChatLabel(label, GetTimeString(std::chrono::duration_cast<core::TimeSpan>(now - createdAt)));
}

const std::string& MessageItem::OwnId() const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    return _profileManager != nullptr ? _profileManager->GetUser().id : kNone;
}

MessageItem::MessageItemType MessageItem::AuthorKind(const online::IChatMessageDescription* record) const {
    if (record == nullptr) return MessageItemType::OtherMessage;
    const std::string& own = OwnId();
    // An empty own id must not match a record whose id is empty too, or a stranger's message would
    // count as the player's.
    return !own.empty() && record->User().id == own ? MessageItemType::MyMessage : MessageItemType::OtherMessage;
}

std::string MessageItem::AuthorName(const online::IChatMessageDescription* record, MessageItemType kind) const {
    // The kind is tested before the record, so MyMessage gives this text even with a null record.
    if (kind == MessageItemType::MyMessage) return Localized(kMessageItemYou);
    if (record == nullptr || record->User().name.empty()) return kMessageItemTeammate;
    return chat::PlainText(record->User().name);
}

}  // namespace ui
