#pragma once
// Starts, ends and announces the player's live events.
//
// Protocol (main thread; single of the menu scene's context, made at once by
// EventLifecycleHandlerInstaller, so each new menu context may start one more
// event):
// - Initialize evaluates with activation allowed when the server clock has
//   loaded, otherwise at the first NetworkTimeReloadedSignal after it; every
//   EventUpdatedSignal evaluates with activation excluded.
// - An evaluation walks the list the manager holds when it starts. Starting
//   an event fires EventUpdatedSignal synchronously, so a nested evaluation
//   runs over the new list before the outer walk goes on; both change the
//   same event objects.
// - An ended event's window is asked for at every evaluation until the
//   player closes the event, but a window already showing that event (opened
//   by anyone) is not shown again.

#include "meta/events/IEvent.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <memory>
#include <string>
#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace online {
class INetworkTimeManager;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class MenuWindowManager;
}

namespace meta {

class EventManager;
class ChestManager;

class EventLifecycleHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, EventManager&, ui::MenuWindowManager*,
                                        ChestManager&, online::INetworkTimeManager&, save::ISaveManager&,
                                        analytics::IGameAnalyticsGroup&>;
    EventLifecycleHandler(platform::signals::SignalBus& signalBus, EventManager& eventManager,
                          ui::MenuWindowManager* menuWindowManager, ChestManager& chestManager,
                          online::INetworkTimeManager& networkTimeManager, save::ISaveManager& saveManager,
                          analytics::IGameAnalyticsGroup& analytics);

    void Initialize() override;
    void Dispose() override;

    void OnTimeReload();
    void OnEventUpdated();
    void CurrentEventLifecycle(bool excludeActivation);
    void ActivateEvent(IEvent& event);
    void ShowEventWindow(const std::shared_ptr<IEvent>& event);

private:
    template <class Window>
    void ShowWindowOnce(const std::shared_ptr<IEvent>& event);

    platform::signals::SignalBus& _signalBus;
    EventManager& _eventManager;
    ui::MenuWindowManager* _menuWindowManager;
    ChestManager& _chestManager;
    online::INetworkTimeManager& _networkTimeManager;
    save::ISaveManager& _saveManager;
    analytics::IGameAnalyticsGroup& _analytics;

    bool _alreadyActivateEventInCurrentIteration = false;
    bool _isNeedUpdateOnTimeReload = false;
    bool _subscribed = false;
};

}  // namespace meta
