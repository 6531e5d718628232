#pragma once
// The root of the menu's main screen: the blur layer between the menu and
// the windows, and the interface items that slide out while a window that
// hides the menu interface is open.
//
// Protocol: the menu scene's container injects it (Construct: fails without
// a blur layer, switches it off) and initialises it (Initialize: the items'
// visible and hidden positions, then the window signals). An opening window
// is ignored while the items are hidden; a closing one switches the blur
// off and brings the items back once no window still showing in either
// manager asks for them. One visibility change plays one combined sequence;
// animations still running on an item are completed first, so repeated
// opening and closing never stacks them.

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class IWindow;
class MenuWindowManager;
class WindowManager;
struct WindowHideSignal;
struct WindowShowSignal;

enum class UiItemAnimationType : std::int32_t { None = 0, Move = 1 };

struct HidingUiItemsSettings {
    platform::engine::ObjectRef<platform::ui::RectTransform> RectTransform;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> CanvasGroup;
    UiItemAnimationType AnimationType = UiItemAnimationType::None;
    float Duration = 0.3f;
    float ShowDelay = 0.0f;
    float HideDelay = 0.0f;
    float HideOffset = 0.0f;
    platform::tween::Ease Ease = platform::tween::Ease::OutQuad;
    platform::engine::Vector2 Direction{0.0f, 0.0f};
    std::vector<std::string> IgnoreWindowsIn;
    std::vector<std::string> IgnoreWindowsOut;
    platform::engine::Vector3 VisibleLocalPosition;
    platform::engine::Vector3 UnVisibleLocalPosition;
};

class HomeScreen : public platform::engine::Behaviour, public platform::di::IInitializable {
public:
    static constexpr std::string_view ClassName = "HomeScreen";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;

    void Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                   MenuWindowManager& menuWindowManager);
    void Initialize() override;

    void OnWindowShow(IWindow* window, bool isBlur, bool isHideMenuUI);
    void OnWindowHide(IWindow* window);
    void SetUIVisibility(bool visible, IWindow* window);
    platform::tween::Sequence DoUIAnimationSequence(HidingUiItemsSettings& item, bool visible);

    bool UIVisibility() const { return _uiVisibility; }
    bool IsBlurOn() const;
    std::vector<HidingUiItemsSettings>& HidingUiItems() { return _hidingUiItems; }

    // The window's qualified type name, as the ignore lists match it.
    static std::string WindowTypeName(const IWindow& window);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void SetBlur(bool on);

    platform::engine::ObjectRef<platform::ui::CanvasGroup> _blurContent;
    std::vector<HidingUiItemsSettings> _hidingUiItems;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    bool _uiVisibility = true;
    platform::tween::Sequence _sequence;
    platform::signals::SubscriptionToken _windowShow;
    platform::signals::SubscriptionToken _windowHide;
};

}  // namespace ui
