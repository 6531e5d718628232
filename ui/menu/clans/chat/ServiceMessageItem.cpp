/*
 * Turns a service record of the clan chat into one localised line. Reinitialize narrows the
 * message to a service record and hands it to SetState, which picks a text key and a name by the
 * record's kind and writes the label. Names come from the record's author or, for a new owner and
 * a ban, from its custom JSON data.
 */
#include "ui/menu/clans/chat/ServiceMessageItem.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/json/Json.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/clans/chat/ChatLabels.h"

namespace ui {

namespace {

using online::EServiceChatMessageType;

// The note's name entry as text (a number or an object as its JSON); the
// clan mate's stand-in name when the note has none.
std::string ServiceMessageItemName(const online::ChatMessageService& note, const char* key) {
    const auto& data = note.CustomData();
    if (data != nullptr && data->is_object()) {
        const auto found = data->find(key);
        if (found != data->end() && !found->is_null()) {
            return found->is_string() ? found->get<std::string>() : found->dump();
        }
    }
    return "Teammate";
}

}  // namespace

void ServiceMessageItem::Reinitialize(platform::engine::SceneObject* parent, Description message) {
    MessageItem::Reinitialize(parent, message);
    // The cast gives null for a record of another class, and SetState then leaves the label alone.
    SetState(std::dynamic_pointer_cast<const online::ChatMessageService>(message));
}

void ServiceMessageItem::SetState(std::shared_ptr<const online::ChatMessageService> serviceMessage) {
    _serviceMessage = std::move(serviceMessage);
    if (_serviceMessage == nullptr) return;
    const std::string* key = nullptr;
    std::string name;
    // There is no default case: an unlisted kind leaves key null, and the method returns before it
    // touches the label.
    switch (_serviceMessage->ServiceType()) {
        case EServiceChatMessageType::TeamCreate:
            key = &_createLocKey;
            name = _serviceMessage->User().name;
            break;
        case EServiceChatMessageType::UserJoin:
            key = &_joinLocKey;
            name = _serviceMessage->User().name;
            break;
        case EServiceChatMessageType::UserLeave:
            key = &_leaveLocKey;
            name = _serviceMessage->User().name;
            break;
        case EServiceChatMessageType::OwnerChanged:
            key = &_ownerChangeLocKey;
            // The person named here is not the record's author, so the name has to come from the
            // custom data.
            name = ServiceMessageItemName(*_serviceMessage, "newOwnerName");
            break;
        case EServiceChatMessageType::UserBanned:
            key = &_banLocKey;
            name = ServiceMessageItemName(*_serviceMessage, "bannedUserName");
            break;
    }
    if (key == nullptr || _localizationSystem == nullptr) return;
    // The name enters as plain text: no markup of a player's reaches the line.
    const std::string arguments[] = {chat::PlainText(name)};
    chat::SetChatLabel(_message.Get(), _localizationSystem->_(*key, arguments));
}

void ServiceMessageItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    MessageItem::DescribeFields(fields);
    fields.Field("_message", _message);
    fields.Field("_createLocKey", _createLocKey);
    fields.Field("_ownerChangeLocKey", _ownerChangeLocKey);
    fields.Field("_joinLocKey", _joinLocKey);
    fields.Field("_leaveLocKey", _leaveLocKey);
    fields.Field("_banLocKey", _banLocKey);
}

}  // namespace ui
