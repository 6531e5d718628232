#pragma once
// The one store of chat entries that both chat screens share: Spawn takes
// the pool of the message's type (Service, Text, RequestHelp, RequestJoin)
// and spawns an entry under the parent; Despawn returns an entry to the pool
// of its type. Any other type throws core::NotImplementedException
// ("[MessagesPool] Spawn message type {0} non implemented", "... Despawn
// ..."). Each screen returns only the entries it spawned. Main thread only.

#include "online/backend/records/IChatMessageDescription.h"
#include "platform/di/Inject.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/chat/RequestEnterMessageItem.h"
#include "ui/menu/clans/chat/ServiceMessageItem.h"
#include "ui/menu/clans/chat/TextMessageItem.h"

#include <memory>

namespace platform::engine {
class SceneObject;
}

namespace ui {

class MessagesPool {
public:
    using Inject = platform::di::Inject<ServiceMessageItem::Pool&, TextMessageItem::Pool&, NeedHelpMessageItem::Pool&,
                                        RequestEnterMessageItem::Pool&>;
    MessagesPool(ServiceMessageItem::Pool& serviceMessageItemPool, TextMessageItem::Pool& textMessageItemPool,
                 NeedHelpMessageItem::Pool& needHelpMessageItemPool,
                 RequestEnterMessageItem::Pool& requestEnterMessageItemPool)
        : _serviceMessageItemPool(serviceMessageItemPool),
          _textMessageItemPool(textMessageItemPool),
          _needHelpMessageItemPool(needHelpMessageItemPool),
          _requestEnterMessageItemPool(requestEnterMessageItemPool) {}

    MessageItem* Spawn(platform::engine::SceneObject* parent,
                       std::shared_ptr<const online::IChatMessageDescription> description);
    void Despawn(MessageItem* item);

private:
    ServiceMessageItem::Pool& _serviceMessageItemPool;
    TextMessageItem::Pool& _textMessageItemPool;
    NeedHelpMessageItem::Pool& _needHelpMessageItemPool;
    RequestEnterMessageItem::Pool& _requestEnterMessageItemPool;
};

}  // namespace ui
