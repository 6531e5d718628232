#pragma once
// The menu tutorial queue, in its least form: menu widgets add their
// tutorials, the menu tutorial window shows them one at a time. A record
// goes to the front unless one with its IdTutorial is queued; the first
// queued record is shown whenever the window is not showing. When the window
// reports a record complete (its hide has finished, or it could not show
// it), that record leaves the queue and the next one is shown.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <deque>
#include <memory>

namespace platform::signals {
class SignalBus;
}
namespace story {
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
    MenuTutorialManager(platform::signals::SignalBus& signalBus, ui::WindowManager& windowManager)
        : _signalBus(signalBus), _windowManager(windowManager) {}

    void Initialize() override;
    void Dispose() override;

    void AddTutorialToOrder(std::shared_ptr<story::MenuTutorialWindowParams> params);
    const std::deque<std::shared_ptr<story::MenuTutorialWindowParams>>& Order() const { return _order; }

private:
    void OnTutorialComplete(const story::TutorialCompleteSignal& signal);
    void ShowFirst();

    platform::signals::SignalBus& _signalBus;
    ui::WindowManager& _windowManager;
    std::deque<std::shared_ptr<story::MenuTutorialWindowParams>> _order;
    platform::signals::SubscriptionToken _complete;
};

}  // namespace meta
