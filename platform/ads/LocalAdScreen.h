#pragma once
// What a person sees while the local SDK plays an ad: a full-screen panel,
// built from an object template the first time an ad starts and kept across
// scenes, that shows the placement and the whole seconds left and blocks the
// game beneath it; its close button ends the ad early (LocalAdMediationSdk::
// Close, a rewarded video then counts as not finished). The template's root
// carries a Canvas; it names the children "Placement" and "Countdown"
// (Text) and "Close" (Button); a missing one is simply not used.
// Headless it is built the same way, so tests can press its button.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Template.h"

#include <functional>
#include <string>

namespace platform::engine {
class SceneObject;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace platform::ads {

class LocalAdScreen {
public:
    // `close` ends the ad; the screen is hidden by Hide, not by the press.
    LocalAdScreen(engine::Template screen, std::function<void()> close);
    ~LocalAdScreen();
    LocalAdScreen(const LocalAdScreen&) = delete;
    LocalAdScreen& operator=(const LocalAdScreen&) = delete;

    void Show(const std::string& placement, double remainingSeconds);
    // The countdown; writes the text only when the whole second changes.
    void Tick(double remainingSeconds);
    void Hide();

    // The panel's root while it exists (nullptr before the first show).
    engine::SceneObject* Root() const { return _root.Get(); }
    bool Visible() const;

private:
    void Build();

    engine::Template _template;
    std::function<void()> _close;
    engine::ObjectRef<engine::SceneObject> _root;
    engine::ObjectRef<ui::Text> _placement;
    engine::ObjectRef<ui::Text> _countdown;
    engine::CallbackToken _closePressed;
    int _shownSeconds = -1;
};

}  // namespace platform::ads
