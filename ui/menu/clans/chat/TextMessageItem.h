#pragma once
// A text message of the clan chat: author, age and text, in the layout of
// its author kind (the player's own or a clan mate's).
//
// Protocol: spawned with a message (the clan mate's layout first, then the
// record's own: SetState), returned by its pool. While spawned the age
// follows every synchronisation of the server clock
// (NetworkTimeReloadedSignal) besides the per-frame UpdateTimer. Author and
// text are plain text; "Message is missing" stands for a record without
// text. The template must hold a layout of kind OtherMessage.

#include "online/backend/records/ChatMessageText.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/clans/chat/MessageItem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform::ui {
class RectTransform;
}

namespace ui {

class TextMessageItem : public MessageItem {
public:
    static constexpr std::string_view ClassName = "TextMessageItem";
    static constexpr const char* kMissingText = "Message is missing";

    struct TextMessageItemSettings {
        MessageItemType ItemType = MessageItemType::MyMessage;
        platform::engine::ObjectRef<platform::ui::RectTransform> Content;
        platform::engine::ObjectRef<platform::ui::Text> Name;
        platform::engine::ObjectRef<platform::ui::Text> Time;
        platform::engine::ObjectRef<platform::ui::Text> Text;
        bool IsValid() const;
    };
    static bool IsValid(const std::vector<TextMessageItemSettings>& settings);

    class Pool : public ItemPool<TextMessageItem> {};

    void Reinitialize(platform::engine::SceneObject* parent, Description message) override;
    void Despawned() override;
    void UpdateTimer() override;
    void Dispose() override;

    void SetState(std::shared_ptr<const online::ChatMessageText> textMessage);
    MessageItemType CurrentType() const { return _currentType; }
    const TextMessageItemSettings* CurrentSettings() const { return _currentSettings; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    const TextMessageItemSettings* FirstOfKind(MessageItemType kind) const;

    std::vector<TextMessageItemSettings> _itemSettings;
    MessageItemType _currentType = MessageItemType::OtherMessage;
    const TextMessageItemSettings* _currentSettings = nullptr;
    std::shared_ptr<const online::ChatMessageText> _textMessage;
    platform::signals::SubscriptionToken _timeReloaded;
    bool _clockHeard = false;
};

void DescribeFields(platform::engine::FieldVisitor& fields, TextMessageItem::TextMessageItemSettings& settings);

}  // namespace ui
