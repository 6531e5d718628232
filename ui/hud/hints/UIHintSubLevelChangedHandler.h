#pragma once
// Takes every hint bubble away when the visible sub-level changes (listens
// from its construction to Dispose).

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace level {
struct SubLevelChangedSignal;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class UIHintManager;

class UIHintSubLevelChangedHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, UIHintManager&>;

    UIHintSubLevelChangedHandler(platform::signals::SignalBus& signalBus, UIHintManager& hintManager);
    void Dispose() override;

private:
    void OnSubLevelChanged(const level::SubLevelChangedSignal& signal);

    platform::signals::SignalBus& _signalBus;
    UIHintManager& _hintManager;
};

}  // namespace ui
