#pragma once
// The menu widget of one live event: a chest with the time left, shown while
// the event at position NumberEvent of the current events is active or
// ended; a tap plays the chest, fades a circle over it and opens the event's
// window.
//
// Protocol: Initialize updates the state; EventUpdatedSignal,
// LoadedLevelPackSignal, entering the menu and a tutorial putting the widget
// back update it again. The first update after a won level shows the count
// without that level's items and clears the profile's count; its button
// stays inactive until an update finds no count pending. Destroying the
// widget drops its subscriptions, its routine and its button's listeners.

#include "platform/di/IInitializable.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEvent;
class IEventManager;
}  // namespace meta
namespace online {
class INetworkTimeManager;
class IPackCollector;
}  // namespace online
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class CircleFadeUpperground;
class MenuWindowManager;
class UILevelChestOld;
class WindowManager;

class UIEventChest : public platform::engine::Behaviour, public platform::di::IInitializable {
public:
    static constexpr std::string_view ClassName = "UIEventChest";
    static constexpr float kCircleFadeValue = 0.5f;
    static constexpr float kCircleHideSeconds = 0.1f;
    static constexpr float kOpenDelaySeconds = 0.1f;

    void Construct(platform::signals::SignalBus& signalBus, WindowManager* windowManager,
                   MenuWindowManager* menuWindowManager, meta::IEventManager& eventManager,
                   core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                   online::IPackCollector* packManager, CircleFadeUpperground* circleFade, UILevelChestOld* levelChest,
                   online::INetworkTimeManager* networkTimeManager);

    void Initialize() override;
    void UpdateState();
    void OnOpenClick();
    void OnPopupClick() { OnOpenClick(); }
    void MoveToTop();

    // The tutorials lift the widget above their overlay and put it back.
    void SetParent(platform::engine::SceneObject* parent);
    void ResetObject();
    platform::ui::RectTransform* GetRectTransform() const { return _rectTransform; }

    // A routine for the caller's runner: it waits while a menu window shows,
    // then opens window T with `args` when the widget's event has finished
    // (through the common manager if T is registered there, else the menu's;
    // neither: a debug line). It ends at once when the widget is gone. The
    // caller includes the window managers.
    template <class T>
    platform::routines::Routine Show(std::vector<std::any> args) {
        WindowLookup lookup;
        lookup.typeName = std::string(T::ClassName);
        lookup.registered = [](auto& manager) { return manager.template IsRegistered<T>(); };
        lookup.show = [](auto& manager, std::vector<std::any> shown) { manager.template Show<T>(std::move(shown)); };
        return ShowRoutine(platform::engine::ObjectRef<UIEventChest>(this), std::move(args), std::move(lookup));
    }

    // The countdown's text for the time left (hours:minutes:seconds below a day).
    static std::string FormatRemaining(const core::ILocalizationSystem* localization, std::int64_t secondsLeft);

    // The countdown of this frame; the text changes only when its second does.
    void RefreshCountdown();
    const meta::IEvent* CurrentEvent() const { return _currentEvent.get(); }
    int ShownCount() const { return _count; }
    int ShownMaximum() const { return _maximum; }

    int NumberEvent = 0;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct WindowLookup {
        std::string typeName;
        std::function<bool(WindowManager&)> registered;
        std::function<void(WindowManager&, std::vector<std::any>)> show;
    };
    static platform::routines::Routine ShowRoutine(platform::engine::ObjectRef<UIEventChest> self,
                                                   std::vector<std::any> args, WindowLookup lookup);
    void Hide();
    void OpenEventWindow();
    platform::routines::Routine Opening();

    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> SkeletonGraphic;
    platform::engine::ObjectRef<platform::ui::Text> RemainingTime;
    platform::engine::ObjectRef<platform::engine::SceneObject> Bar;
    platform::engine::ObjectRef<platform::engine::SceneObject> Light;
    platform::engine::ObjectRef<platform::ui::Image> Raycast;
    platform::engine::ObjectRef<platform::ui::Button> OpenButton;

    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    online::IPackCollector* _packManager = nullptr;
    CircleFadeUpperground* _circleFade = nullptr;
    UILevelChestOld* _levelChest = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;

    std::shared_ptr<meta::IEvent> _currentEvent;
    bool _initialized = false;
    int _count = 0;
    int _maximum = 1;
    // The second the countdown shows (-1: the open text; none yet below that).
    std::int64_t _shownSeconds = -2;
    platform::ui::RectTransform* _rectTransform = nullptr;
    platform::engine::ObjectRef<platform::engine::SceneObject> _savedParent;
    platform::engine::Vector3 _savedScale{1, 1, 1};
    float _savedX = 0.0f;
    float _savedY = 0.0f;
    platform::routines::RoutineHandle _routine;
    // A copy of the widget (a cloned object) listens to nothing until it is constructed.
    struct Listening {
        Listening() = default;
        Listening(const Listening&) {}
        Listening& operator=(const Listening&) { return *this; }
        std::vector<platform::signals::SubscriptionToken> tokens;
        std::vector<platform::engine::CallbackToken> clicks;
    };
    Listening _listening;
};

}  // namespace ui
