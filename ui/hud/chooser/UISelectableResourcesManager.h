#pragma once
// The resource chooser: one bubble per switchable building waiting for a
// choice. ResourcesSelectingSignal opens a bubble over the building's bar
// point with a button per resource its balance Give lists (a second signal
// for a building with an open bubble keeps that bubble); the building's
// answer, ResourcesSelectedSignal, closes it. At GameOver or Victory every
// bubble closes with its building's cancel, so no building is left waiting,
// and no bubble opens until play resumes (Gameplay again, as after extra
// time). Subscribed from construction until Dispose.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/chooser/ResourcesSelectingSignals.h"
#include "ui/hud/chooser/UISelectableResources.h"

#include <vector>

namespace level {
class BaseState;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class UISelectableResourcesManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, UISelectableResources::Pool&>;

    UISelectableResourcesManager(platform::signals::SignalBus& signalBus, UISelectableResources::Pool& selectablePool);
    ~UISelectableResourcesManager() override;

    void Dispose() override { OnDestroy(); }
    void OnDestroy();

    UISelectableResources* BubbleOf(const level::BaseState* state) const;
    std::size_t BubbleCount() const { return _uiSelectableResources.size(); }
    bool IsDisposed() const { return _isDisposed; }

private:
    struct Entry {
        platform::engine::ObjectRef<level::BaseState> State;
        const level::BaseState* Raw = nullptr;
        UISelectableResources* Bubble = nullptr;
    };

    void OnResourcesSelected(const ResourcesSelectedSignal& signal);
    void OnResourcesSelecting(const ResourcesSelectingSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void DropGone();

    UISelectableResources::Pool& _selectablePool;
    platform::signals::SignalBus& _signalBus;
    std::vector<Entry> _uiSelectableResources;
    bool _isDisposed = false;
    bool _subscribed = false;
};

}  // namespace ui
