#pragma once
// The hint-tutorial bubble of one interactable: while the object can be
// reached, is interactable, has a cost and no task yet, a medium bubble on
// the side its state names lists the cost against the current stock, green
// (Require) when the stock covers it, red (ErrorNoResources) when not.
// Changes redraw the shown bubble in place; a new bubble fades in. The
// object's first finished task ends the tutorial for it for good.
//
// Protocol: bound only on hint-tutorial levels, made with the sub-container.
// Initialize subscribes (resources, path, task created, task status, own
// state change); Dispose ends the five, also when the first task finishes.
// The path and resource flags are copies of the availability handler's,
// taken on the signals, so no bubble shows before the first path or state
// change.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/engine/render/Color.h"

namespace platform::signals {
class SignalBus;
}
namespace ui {
class UIHint;
class UIHintPool;
}  // namespace ui

namespace level {

class AviabilityHandler;
class ResourceManager;
class StateController;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;

class AdditionalTutorialHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr platform::engine::Color kAvailableColor{0.0f, 118.0f / 255.0f, 19.0f / 255.0f, 1.0f};
    static constexpr platform::engine::Color kNotAvailableColor{136.0f / 255.0f, 4.0f / 255.0f, 7.0f / 255.0f, 1.0f};

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        ResourceManager*, ui::UIHintPool*, platform::di::Lazy<AviabilityHandler>>;
    AdditionalTutorialHandler(platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> stateController,
                              ResourceManager* resourceManager, ui::UIHintPool* hintPool,
                              platform::di::Lazy<AviabilityHandler> aviabilityHandler);

    void Initialize() override;
    void Dispose() override;
    void UpdateHint();

    void OnResourceChanged();
    void OnPathChanged();
    void OnStateChanged();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);

    ui::UIHint* GetHint() const { return _uiHint; }

private:
    platform::signals::SignalBus& _signalBus;
    platform::di::Lazy<StateController> _stateController;
    ResourceManager* _resourceManager;
    ui::UIHintPool* _hintPool;
    platform::di::Lazy<AviabilityHandler> _aviabilityHandler;
    HandlerSubscriptions _subscriptions;

    bool _isPathAvailable = false;
    bool _isResourceAvailable = false;
    bool _isTaskCreated = false;
    ui::UIHint* _uiHint = nullptr;
};

}  // namespace level
