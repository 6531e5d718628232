/*
 * Routes chat entries to four typed pools, by message type on the way out and by the entry's class
 * on the way back. Both directions end in a NotImplementedException when nothing matches, so a new
 * message type needs a case in Spawn and a cast in Despawn.
 */
#include "ui/menu/clans/chat/MessagesPool.h"

#include "core/runtime/Exceptions.h"
#include "platform/engine/objects/SceneObject.h"

#include <string>

namespace ui {

namespace {

std::string MessagesPoolTypeText(online::EChatMessageType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

MessageItem* MessagesPool::Spawn(platform::engine::SceneObject* parent,
                                 std::shared_ptr<const online::IChatMessageDescription> description) {
    // The type is read before the description is moved into a pool. A null description gets -1
    // instead of being dereferenced.
    const online::EChatMessageType type =
        description != nullptr ? description->Message().type : static_cast<online::EChatMessageType>(-1);
    switch (type) {
        case online::EChatMessageType::Service:
            return _serviceMessageItemPool.Spawn(parent, std::move(description));
        case online::EChatMessageType::Text:
            return _textMessageItemPool.Spawn(parent, std::move(description));
        case online::EChatMessageType::RequestHelp:
            return _needHelpMessageItemPool.Spawn(parent, std::move(description));
        case online::EChatMessageType::RequestJoin:
            return _requestEnterMessageItemPool.Spawn(parent, std::move(description));
    }
    // Reached when no case returned.
    throw core::NotImplementedException("[MessagesPool] Spawn message type " + MessagesPoolTypeText(type) +
                                        " non implemented");
}

void MessagesPool::Despawn(MessageItem* item) {
    if (item == nullptr) return;
    // An entry's class is its message type's: the pool that made it takes it back.
    if (auto* entry = dynamic_cast<ServiceMessageItem*>(item)) return _serviceMessageItemPool.Despawn(entry);
    // The cast looks at the object, not at its message, so an entry whose message was cleared
    // still finds its pool.
    if (auto* entry = dynamic_cast<TextMessageItem*>(item)) return _textMessageItemPool.Despawn(entry);
    if (auto* entry = dynamic_cast<NeedHelpMessageItem*>(item)) return _needHelpMessageItemPool.Despawn(entry);
    if (auto* entry = dynamic_cast<RequestEnterMessageItem*>(item)) return _requestEnterMessageItemPool.Despawn(entry);
    // GetMessageType throws std::logic_error without a message, which would hide the exception
    // meant here.
    const std::string type = item->GetMessage() != nullptr ? MessagesPoolTypeText(item->GetMessageType()) : "none";
    throw core::NotImplementedException("[MessagesPool] Despawn message type " + type + " non implemented");
}

}  // namespace ui
