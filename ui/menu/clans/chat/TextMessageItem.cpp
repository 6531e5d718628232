/*
 * Shows a player's chat message in one of several layouts held by the same template. Reinitialize
 * picks the OtherMessage layout as a fallback, then SetState switches to the layout of the
 * author's kind, fills its labels and shows only that one. The age is rewritten by UpdateTimer,
 * which also runs on each clock signal while the subscription lives. _currentSettings points into
 * _itemSettings, so that vector must not change while an entry is spawned.
 */
#include "ui/menu/clans/chat/TextMessageItem.h"

#include "online/network/NetworkTimeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/clans/chat/ChatLabels.h"

#include <stdexcept>

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, TextMessageItem::TextMessageItemSettings& settings) {
    fields.Field("ItemType", settings.ItemType);
    fields.Field("Content", settings.Content);
    fields.Field("Name", settings.Name);
    fields.Field("Time", settings.Time);
    fields.Field("Text", settings.Text);
}

bool TextMessageItem::TextMessageItemSettings::IsValid() const {
    return Content.Get() != nullptr && Name.Get() != nullptr && Time.Get() != nullptr && Text.Get() != nullptr;
}

// An empty list counts as invalid, and one record with a missing reference fails the whole list.
// The kinds are not looked at here; Reinitialize tests for OtherMessage itself.
bool TextMessageItem::IsValid(const std::vector<TextMessageItemSettings>& settings) {
    if (settings.empty()) return false;
    for (const TextMessageItemSettings& record : settings) {
        if (!record.IsValid()) return false;
    }
    return true;
}

// With two layouts of one kind the earlier in the list wins; null means the kind has none.
const TextMessageItem::TextMessageItemSettings* TextMessageItem::FirstOfKind(MessageItemType kind) const {
    for (const TextMessageItemSettings& record : _itemSettings) {
        if (record.ItemType == kind) return &record;
    }
    return nullptr;
}

void TextMessageItem::Reinitialize(platform::engine::SceneObject* parent, Description message) {
    MessageItem::Reinitialize(parent, message);
    _currentType = MessageItemType::OtherMessage;
    _currentSettings = FirstOfKind(MessageItemType::OtherMessage);
    if (_currentSettings == nullptr) {
        throw std::runtime_error("[TextMessageItem] The template has no layout of kind OtherMessage");
    }
    SetState(std::dynamic_pointer_cast<const online::ChatMessageText>(message));
    // _clockHeard keeps a repeated Reinitialize from subscribing twice. If the signal is not
    // declared yet, the flag stays false and the next spawn tries again.
    if (_signalBus != nullptr && !_clockHeard && _signalBus->IsDeclared<online::NetworkTimeReloadedSignal>()) {
        _timeReloaded = _signalBus->Subscribe<online::NetworkTimeReloadedSignal>(
            [this](const online::NetworkTimeReloadedSignal&) { UpdateTimer(); });
        _clockHeard = true;
    }
}

void TextMessageItem::SetState(std::shared_ptr<const online::ChatMessageText> textMessage) {
    _textMessage = std::move(textMessage);
    // All layouts are hidden first, since the previous message may have used another one; the
    // chosen one is shown last, after its labels are filled.
    for (const TextMessageItemSettings& record : _itemSettings) {
        if (platform::ui::RectTransform* content = record.Content.Get()) content->gameObject().SetActive(false);
    }
    _currentType = AuthorKind(_textMessage.get());
    // Without a layout of the author's kind the former one stays, OtherMessage after a spawn.
    // CurrentType then still tells the author's kind, so it can differ from the ItemType of
    // CurrentSettings.
    if (const TextMessageItemSettings* kind = FirstOfKind(_currentType)) _currentSettings = kind;
    if (_currentSettings == nullptr) return;
    chat::SetChatLabel(_currentSettings->Name.Get(), AuthorName(_textMessage.get(), _currentType));
    ForgetAge();
    UpdateTimer();
    const bool hasText = _textMessage != nullptr && !_textMessage->Text().empty();
    if (hasText) {
        chat::SetPlainChatLabel(_currentSettings->Text.Get(), _textMessage->Text());
    } else {
        chat::SetChatLabel(_currentSettings->Text.Get(), kMissingText);
    }
    if (platform::ui::RectTransform* content = _currentSettings->Content.Get()) content->gameObject().SetActive(true);
}

void TextMessageItem::UpdateTimer() {
    if (_currentSettings == nullptr || !_messageDescription) return;
    ShowAge(_currentSettings->Time.Get(), CreatedAt());
}

// Clearing _clockHeard along with the token lets the next spawn subscribe again, and the null
// settings turn UpdateTimer into a no-op.
void TextMessageItem::Despawned() {
    MessageItem::Despawned();
    _timeReloaded.Reset();
    _clockHeard = false;
    _currentSettings = nullptr;
    _textMessage.reset();
}

void TextMessageItem::Dispose() {
    _timeReloaded.Reset();
    _clockHeard = false;
    MessageItem::Dispose();
}

void TextMessageItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    MessageItem::DescribeFields(fields);
    fields.Field("_itemSettings", _itemSettings);
}

}  // namespace ui
