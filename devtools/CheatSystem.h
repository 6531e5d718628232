#pragma once
// The project-wide cheat registry (stand-in until the developer tools are
// built): keeps the registered cheats by id and announces each change. The
// developer menu, the action runner with its error lines and the logging are
// not here yet. Main thread only.

#include "devtools/ICheatSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devtools {

class CheatSystem final : public ICheatSystem, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ICheatSystem, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit CheatSystem(platform::signals::SignalBus& signalBus) : _signalBus(&signalBus) {}

    void RegisterCheat(Cheat cheat) override {
        if (!_isInitialized) return;
        std::string id = cheat.Id;
        _cheats.insert_or_assign(id, std::move(cheat));
        _signalBus->Fire(CheatUpdatedSignal{std::move(id), true});
    }

    void UnregisterCheat(std::string_view cheatId) override {
        if (!_isInitialized) return;
        if (auto it = _cheats.find(cheatId); it != _cheats.end()) _cheats.erase(it);
        _signalBus->TryFire(CheatUpdatedSignal{std::string(cheatId), false});
    }

    // A copy of every stored cheat, in id order.
    std::vector<Cheat> GetCheats() const {
        std::vector<Cheat> cheats;
        for (const auto& [id, cheat] : _cheats) cheats.push_back(cheat);
        return cheats;
    }

    // Runs action `actionIndex` of the cheat with `argument`; false when the
    // cheat or the action is missing (nothing runs then).
    bool TryCheatAction(std::string_view cheatId, std::size_t actionIndex, const std::any& argument) {
        auto it = _cheats.find(cheatId);
        if (it == _cheats.end() || actionIndex >= it->second.Actions.size() || !it->second.Actions[actionIndex]) return false;
        // A copy: the action may replace or remove its own cheat.
        const auto action = it->second.Actions[actionIndex];
        action(argument);
        return true;
    }

    // Empties the registry for good.
    void Dispose() override {
        _isInitialized = false;
        _cheats.clear();
    }

private:
    platform::signals::SignalBus* _signalBus;
    bool _isInitialized = true;
    std::map<std::string, Cheat, std::less<>> _cheats;
};

}  // namespace devtools
