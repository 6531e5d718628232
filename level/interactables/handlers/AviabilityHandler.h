#pragma once
// The interactable's cached availability: path, resources, light and frozen
// (true: not frozen). IsAvailable answers all four. UpdateAviability
// recomputes the combined flag and fires AviabilityChangedSignal on the
// object's bus when it changed. The flags start true; the handlers that
// watch paths, stock, light and ice set them (a stand-in until those
// watchers exist: they are set by their owners through the setters).

#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class AviabilityHandler {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit AviabilityHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    bool IsPathAvailable() const { return _pathAvailable; }
    bool IsResourcesAvailable() const { return _resourcesAvailable; }
    bool IsLightAvailable() const { return _lightAvailable; }
    // True while not frozen.
    bool IsFrozenAvailable() const { return _frozenAvailable; }
    bool IsAvailable() const { return _pathAvailable && _resourcesAvailable && _lightAvailable && _frozenAvailable; }

    void SetPathAvailable(bool flag);
    void SetResourcesAvailable(bool flag);
    void SetLightAvailable(bool flag);
    void SetFrozenAvailable(bool flag);
    void UpdateAviability();

    // Set by the ice controller: check the path to the object's waypoint.
    bool _isCheckPathOnWayPoint = false;

private:
    platform::signals::SignalBus& _signalBus;
    bool _pathAvailable = true;
    bool _resourcesAvailable = true;
    bool _lightAvailable = true;
    bool _frozenAvailable = true;
    bool _lastAvailable = true;
};

}  // namespace level
