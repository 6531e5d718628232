#pragma once
// One tab of a window's tab strip: its button, the page objects it shows
// while active, its highlight (the foreground) and the caption's font
// materials for the active and inactive look, plus alternative looks
// (states) the window switches between; state 0 is the look on creation.
//
// Protocol: the container injects it with its window (Construct: listens to
// the button, activates the tab's object, shows state 0). The button must be
// injected first (on the tab's own object, listed before the tab, or above
// it), since the button makes a fresh click event when injected. The strip
// (WindowTabsController) drives ToggleContent and SetStateIndex. Dispose
// (also on destruction) removes every listener of the button's click.

#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class UIButton2022;
class WindowTabsController;

class WindowTab : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    struct TabStateSettings {
        platform::engine::ObjectRef<platform::ui::RectTransform> TabState;
        platform::engine::ObjectRef<platform::ui::RectTransform> TabContent;
        platform::engine::ObjectRef<platform::ui::Text> TabText;
    };

    void Construct(platform::signals::SignalBus& signalBus);
    void Dispose() override;

    void SetStateIndex(int index);
    void ToggleContent(bool active);
    void OnClick();

    // The current state's content object and the foreground are both active.
    bool IsActive() const;
    bool IsDefaultTab() const { return _isDefaultTab; }
    bool Interactable() const;
    void SetInteractable(bool value);
    int CurrentStateIndex() const { return _currentStateIndex; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    bool ForegroundActive() const;

    platform::engine::ObjectRef<WindowTabsController> _windowTabsController;
    platform::engine::ObjectRef<UIButton2022> _button;
    std::vector<platform::engine::ObjectRef<platform::ui::RectTransform>> _tabContent;
    platform::engine::ObjectRef<platform::engine::SceneObject> _foreground;
    bool _isContentShadow = false;
    platform::engine::ObjectRef<platform::engine::SceneObject> _contentShadow;
    std::string _activeTabTextMaterial;
    std::string _inactiveTabTextMaterial;
    bool _isDefaultTab = false;
    std::vector<TabStateSettings> _tabStateSettings;

    platform::signals::SignalBus* _signalBus = nullptr;
    std::int32_t _currentStateIndex = 0;
    platform::engine::CallbackToken _click;
};

}  // namespace ui
