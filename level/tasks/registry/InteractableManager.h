#pragma once
// The level's list of live interactables, in order of registration, kept
// from InteractableCreatedSignal and InteractableDestroyedSignal (subscribed
// in Initialize, unsubscribed in Dispose). It also remembers whether a drop
// target was ever registered in the level, and announces the first one once
// (DroppableTargetCreatedSignal).

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <cstdint>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class IInteractableTarget;
struct InteractableCreatedSignal;
struct InteractableDestroyedSignal;

class InteractableManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit InteractableManager(platform::signals::SignalBus& signalBus) : _signalBus(&signalBus) {}

    void Initialize() override;
    void Dispose() override;

    // An interactable announced twice stands twice.
    const std::vector<IInteractableTarget*>& GetInteractableTargets() const { return _interactableTargets; }
    // Moves whenever the list changes, so a reader can keep what it derived from it.
    std::uint64_t GetTargetsVersion() const { return _targetsVersion; }
    bool IsDroppableTargets() const { return _isDroppableTargets; }

private:
    void OnInteractableCreated(const InteractableCreatedSignal& signal);
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);

    platform::signals::SignalBus* _signalBus;
    std::vector<IInteractableTarget*> _interactableTargets;
    std::uint64_t _targetsVersion = 0;
    bool _isDroppableTargets = false;
};

}  // namespace level
