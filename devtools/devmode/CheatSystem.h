#pragma once
// The project-wide cheat registry. Owners register their cheats when they
// initialise and remove them by id when they are disposed (ICheatSystem);
// the developer menu lists them (GetCheats) and runs one through
// TryCheatAction, which never lets a failure out: an unknown id, an action
// index outside the cheat's actions and a throwing action are logged as two
// error lines and answer false. Dispose empties the registry for good. In a
// player's build nothing runs: every action request answers false. Main
// thread only.

#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace devtools {

class CheatSystem final : public ICheatSystem, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ICheatSystem, platform::di::IDisposable>;
    using Inject = platform::di::Inject<core::LogSystem*, platform::signals::SignalBus&>;

    CheatSystem(core::LogSystem* logSystem, platform::signals::SignalBus* signalBus);
    CheatSystem(core::LogSystem* logSystem, platform::signals::SignalBus& signalBus) : CheatSystem(logSystem, &signalBus) {}

    void RegisterCheat(Cheat cheat) override;
    void UnregisterCheat(std::string_view cheatId) override;

    // A copy of every stored cheat (callers sort it).
    std::vector<Cheat> GetCheats() const;
    // Writes the stored cheats into `out` (its buffer is kept).
    void CopyCheats(std::vector<const Cheat*>& out) const;
    bool HasCheat(std::string_view cheatId) const { return _cheats.find(cheatId) != _cheats.end(); }

    bool TryCheatAction(std::string_view cheatId, int actionIndex, const std::any& actionParam);

    void Dispose() override;

private:
    core::LogSystem* _logSystem;
    platform::signals::SignalBus* _signalBus;
    bool _isInitialized = true;
    std::map<std::string, Cheat, std::less<>> _cheats;
};

}  // namespace devtools
