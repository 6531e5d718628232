#pragma once
// A service line of the clan chat: a clan founded, a member joined, left or
// was banned, a new owner. The line is its kind's text key (scene data)
// with one name in place of "{0}": the author's, or for a new owner and a
// ban the name the note carries. The name is plain text. A kind outside the
// five, or a note without its name, leaves the line as it was.

#include "online/backend/records/ChatMessageService.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/menu/clans/chat/MessageItem.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class ServiceMessageItem : public MessageItem {
public:
    static constexpr std::string_view ClassName = "ServiceMessageItem";

    class Pool : public ItemPool<ServiceMessageItem> {};

    void Reinitialize(platform::engine::SceneObject* parent, Description message) override;
    void SetState(std::shared_ptr<const online::ChatMessageService> serviceMessage);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _message;
    std::string _createLocKey;
    std::string _ownerChangeLocKey;
    std::string _joinLocKey;
    std::string _leaveLocKey;
    std::string _banLocKey;
    std::shared_ptr<const online::ChatMessageService> _serviceMessage;
};

}  // namespace ui
