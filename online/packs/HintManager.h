#pragma once
// The loading screens' hints: the texts of "ui.window.loadinglevel.hint1",
// "...hint2", ... in the current language's table (where one is missing,
// its "_android" twin), as long as one of the two exists, handed out in
// turn. The list is read when made and again on every
// LocalizationChangedSignal; the turn goes on where it was, or starts again
// at the first hint when the new list is shorter.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/dialogs/IHintManager.h"

#include <cstddef>
#include <string>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace online {

class HintManager final : public ui::IHintManager, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ui::IHintManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<core::ILocalizationSystem&, platform::signals::SignalBus&>;
    HintManager(core::ILocalizationSystem& localizationSystem, platform::signals::SignalBus& signalBus);

    void Initialize() override;
    void Dispose() override { _localizationChanged = {}; }
    std::string GetNextHint() override;

private:
    void ReadHints();

    core::ILocalizationSystem& _localizationSystem;
    platform::signals::SignalBus& _signalBus;
    std::vector<std::string> _hints;
    std::size_t _lastHint = 0;
    platform::signals::SubscriptionToken _localizationChanged;
};

}  // namespace online
