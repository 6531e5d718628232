#pragma once
// The signals the backend installer declares and the facade fires:
// ServerApiLoadedSignal when the connection is ready (hand-over of the boot
// sign-in, each successful sign-in, not a reconnection), LocationInfoUpdatedSignal
// with the merged location once it is saved, UserRegisteredOnBackendSignal
// when a profile's first cloud save entity is made; those of the clan chat
// and private messages; and InboxChangedSignal, the server inbox changed.

#include "online/backend/records/IChatMessageDescription.h"
#include "online/backend/records/IPrivateMessageDescription.h"
#include "online/backend/records/LocationDescription.h"
#include "platform/engine/objects/ObjectRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class MessageItem;
}

namespace online {

struct ServerApiLoadedSignal {};

struct LocationInfoUpdatedSignal {
    LocationDescription Info;
};

struct UserRegisteredOnBackendSignal {};

struct ChatMessageUpdatedSignal {
    std::vector<std::shared_ptr<const IChatMessageDescription>> NewMessages;
};

struct ChatMessageDeleteSignal {
    std::string MessageId;
};

// A chat screen's shown entries after it changed them, or none after a
// deletion. Fired as a shared object by the chat views.
struct ChatUpdatedSignal {
    std::optional<std::vector<platform::engine::ObjectRef<ui::MessageItem>>> Messages;
};
using ChatUpdatedSignalPtr = std::shared_ptr<ChatUpdatedSignal>;

struct PrivateMessageUpdatedSignal {
    std::vector<std::shared_ptr<const IPrivateMessageDescription>> Messages;
};

struct InboxChangedSignal {};

}  // namespace online
