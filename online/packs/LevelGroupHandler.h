#pragma once
// Moves the player to the next level group on the developer button for the
// level type: A to B, B to C, C to A, D to E and E back to A, then fires
// LevelGroupChangedSignal so that what depends on the group loads again.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace core {
class LogSystem;
enum class GameLevelGroup : int;
}  // namespace core
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace online {

class LevelGroupHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, core::LogSystem&>;
    LevelGroupHandler(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager, core::LogSystem& logSystem)
        : _signalBus(signalBus), _saveManager(saveManager), _logSystem(logSystem) {}

    void Initialize() override {}
    void Dispose() override {}
    void SelectGroup() {}
    void LevelGroupChange();

    // The group after `group` in the developer's round A, B, C, D, E.
    static core::GameLevelGroup NextGroup(core::GameLevelGroup group);

private:
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    core::LogSystem& _logSystem;
};

}  // namespace online
