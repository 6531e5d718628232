#pragma once
// A shown entry of the clan chat, in its least form until the chat views are
// built: its message type and its message.

#include "online/backend/records/ChatMessageTypes.h"
#include "online/backend/records/IChatMessageDescription.h"
#include "platform/engine/objects/Behaviour.h"

#include <memory>
#include <string_view>

namespace ui {

class MessageItem : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "MessageItem";

    void Set(online::EChatMessageType type, std::shared_ptr<const online::IChatMessageDescription> message) {
        _type = type;
        _message = std::move(message);
    }
    online::EChatMessageType GetMessageType() const { return _type; }
    const online::IChatMessageDescription* GetMessage() const { return _message.get(); }

private:
    online::EChatMessageType _type = online::EChatMessageType::Text;
    std::shared_ptr<const online::IChatMessageDescription> _message;
};

}  // namespace ui
