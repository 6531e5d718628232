#pragma once
// The menu tutorials take turns: screens add their tutorials, the menu
// tutorial window shows them one at a time. A record goes to the front
// unless one with its IdTutorial is queued (the one on screen included); the
// first queued record is shown whenever the window is not showing. When the
// window reports a record complete (the very object, not an equal one), that
// record leaves the queue and the next one is shown. Without a registered
// menu tutorial window nothing is shown and an error is logged. Nothing is
// saved.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <deque>
#include <memory>

namespace platform::signals {
class SignalBus;
}
namespace story {
class MenuTutorialWindow;
struct MenuTutorialWindowParams;
struct TutorialCompleteSignal;
}  // namespace story
namespace ui {
class WindowManager;
}

namespace meta {

class MenuTutorialManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ui::WindowManager&>;
    MenuTutorialManager(platform::signals::SignalBus& signalBus, ui::WindowManager& windowManager);

    void Initialize() override;
    void Dispose() override;

    void AddTutorialToOrder(std::shared_ptr<story::MenuTutorialWindowParams> params);
    void OnTutorialComplete(const story::TutorialCompleteSignal& signal);
    void ShowTutorial();
    const std::deque<std::shared_ptr<story::MenuTutorialWindowParams>>& Order() const { return _order; }

private:
    story::MenuTutorialWindow* Window();

    platform::signals::SignalBus& _signalBus;
    ui::WindowManager& _windowManager;
    std::deque<std::shared_ptr<story::MenuTutorialWindowParams>> _order;
    // Looked up once: the window list is walked (and copied) only then.
    platform::engine::ObjectRef<story::MenuTutorialWindow> _window;
    platform::signals::SubscriptionToken _complete;
};

}  // namespace meta
