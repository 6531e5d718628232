#pragma once
// The stone pictures of a storage: exactly the picture at index Count (the
// loads left) shows, none when Count is at or beyond the last picture.
// Refreshed at construction and on every finished interaction and state
// change of the storage.
//
// Protocol: a component bound by StorageCounterInstaller; Construct
// subscribes and shows the first value, destruction unsubscribes.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/engine/objects/Behaviour.h"

#include <vector>

namespace platform::engine {
class SpriteRenderer;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class StorageStateController;

class StorageCounter : public platform::engine::Behaviour {
public:
    // Without a storage above it (bad level data) it logs an error and shows nothing.
    void Construct(platform::signals::SignalBus& signalBus, StorageStateController* parentStateController,
                   std::vector<platform::engine::SpriteRenderer*> stones);
    void OnInteractionFinished();
    void UpdateCount();

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    StorageStateController* _parentStateController = nullptr;
    std::vector<platform::engine::SpriteRenderer*> _stones;
    platform::signals::SignalBus* _signalBus = nullptr;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level
