#pragma once
// The signals the backend installer declares and the facade fires:
// ServerApiLoadedSignal when the connection is ready (hand-over of the boot
// sign-in, each successful sign-in, not a reconnection), LocationInfoUpdatedSignal
// with the merged location once it is saved, UserRegisteredOnBackendSignal
// when a profile's first cloud save entity is made; and those of the clan
// chat and private messages.

#include "online/backend/records/IChatMessageDescription.h"
#include "online/backend/records/IPrivateMessageDescription.h"
#include "online/backend/records/LocationDescription.h"

#include <memory>
#include <string>
#include <vector>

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

struct PrivateMessageUpdatedSignal {
    std::vector<std::shared_ptr<const IPrivateMessageDescription>> Messages;
};

}  // namespace online
