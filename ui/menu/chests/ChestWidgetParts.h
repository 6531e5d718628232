#pragma once
// What the menu's star and super ad chests share: their designer parts, the
// display of a count n of capacity m (open or closed chest, fill n/m, the
// open or the explanation button), the capacity read as at least 1 and the
// explanation dialog.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <functional>

#include <cstdint>
#include <string>

namespace core {
class ILocalizationSystem;
class LogSystem;
}  // namespace core
namespace platform::engine {
class FieldVisitor;
class SceneObject;
}  // namespace platform::engine
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class UIButton2022;
class WindowManager;

struct ChestWidgetParts {
    platform::engine::ObjectRef<platform::ui::Text> Count;
    platform::engine::ObjectRef<platform::ui::Image> Fill;
    platform::engine::ObjectRef<platform::engine::SceneObject> Open;
    platform::engine::ObjectRef<platform::ui::Image> Close;
    platform::engine::ObjectRef<platform::engine::SceneObject> Light;
    platform::engine::ObjectRef<UIButton2022> OpenButton;
    platform::engine::ObjectRef<UIButton2022> PopupButton;
    platform::engine::ObjectRef<platform::ui::Image> Raycast;

    void Describe(platform::engine::FieldVisitor& fields);
    // "n/m", the fill n/m and the open or closed chest by n >= m; the
    // input catcher too when `withRaycast`.
    void ShowCount(std::int64_t n, std::int64_t m, bool withRaycast);
    void ShowOpenCaption(const core::ILocalizationSystem* localization);
    // The popup button calls `onPopup`; the open button `onOpen`, then the click sound.
    void Listen(platform::signals::SignalBus& bus, std::function<void()> onPopup, std::function<void()> onOpen,
                platform::engine::CallbackToken& popupClick, platform::engine::CallbackToken& openClick);
};

// A designer capacity below 1 would divide by zero: it reads as 1, with an
// error line naming the widget.
std::int32_t ChestCapacity(std::int32_t capacity, core::LogSystem* logSystem, const char* widget);

// The one-button explanation dialog on the common manager; {0} of the text
// is `argument` (none when it is empty).
void ShowChestExplanation(WindowManager* windowManager, const core::ILocalizationSystem* localization,
                          const char* header, const char* text, const std::string& argument);

}  // namespace ui
