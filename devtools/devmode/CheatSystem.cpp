/*
 * Keeps cheats in a map by id, announces changes through CheatUpdatedSignal and runs a cheat's
 * action on request. Registering and unregistering work until Dispose clears the initialised flag.
 * A request passes through lookup, build check and index check before the action runs inside a try
 * block, so each refusal becomes log lines and a false result.
 */
#include "devtools/devmode/CheatSystem.h"

#include "core/logging/LogSystem.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "platform/signals/SignalBus.h"

#include <exception>
#include <utility>

namespace devtools {

namespace {

// Uses the given log when there is one and the static logger otherwise, so failures are reported
// even without a log system.
template <class... Parts>
void CheatSystemLogError(core::LogSystem* log, const Parts&... parts) {
    if (log != nullptr) {
        log->LogError(parts...);
    } else {
        core::LogSystem::Error(parts...);
    }
}

}  // namespace

CheatSystem::CheatSystem(core::LogSystem* logSystem, platform::signals::SignalBus* signalBus)
    : _logSystem(logSystem), _signalBus(signalBus) {}

void CheatSystem::RegisterCheat(Cheat cheat) {
    if (!_isInitialized) return;
    // The id is copied before the cheat is moved into the map, because the signal still needs it
    // afterwards.
    std::string id = cheat.Id;
    // Registering an id again replaces the stored cheat.
    _cheats.insert_or_assign(id, std::move(cheat));
    if (_signalBus != nullptr) _signalBus->TryFire(CheatUpdatedSignal{std::move(id), true});
}

void CheatSystem::UnregisterCheat(std::string_view cheatId) {
    if (!_isInitialized) return;
    if (auto it = _cheats.find(cheatId); it != _cheats.end()) _cheats.erase(it);
    // The signal fires even when the id wasn't stored.
    if (_signalBus != nullptr) _signalBus->TryFire(CheatUpdatedSignal{std::string(cheatId), false});
}

std::vector<Cheat> CheatSystem::GetCheats() const {
    std::vector<Cheat> cheats;
    cheats.reserve(_cheats.size());
    for (const auto& [id, cheat] : _cheats) cheats.push_back(cheat);
    return cheats;
}

void CheatSystem::CopyCheats(std::vector<const Cheat*>& out) const {
    out.clear();
    // The pointers lead into the map's nodes: they survive other insertions, but not the removal
    // of their own cheat or Dispose.
    for (const auto& [id, cheat] : _cheats) out.push_back(&cheat);
}

bool CheatSystem::TryCheatAction(std::string_view cheatId, int actionIndex, const std::any& actionParam) {
    auto it = _cheats.find(cheatId);
    if (it == _cheats.end()) {
        CheatSystemLogError(_logSystem, "Sorry... Cheat " + std::string(cheatId) + " no found!");
        CheatSystemLogError(_logSystem, "Rebuild ");
        return false;
    }
    // Copied because the action may unregister its own cheat, which would destroy the map's key
    // while the catch blocks still need it.
    const std::string id = it->first;
    if (!IsDeveloperBuild()) {
        CheatSystemLogError(_logSystem, "Sorry... No apply " + id);
        CheatSystemLogError(_logSystem, "Exception: cheats run in developer builds only");
        return false;
    }
    const auto& actions = it->second.Actions;
    if (actionIndex < 0 || static_cast<std::size_t>(actionIndex) >= actions.size()) {
        CheatSystemLogError(_logSystem, "Sorry... No apply " + id);
        CheatSystemLogError(_logSystem, "Exception: action index " + std::to_string(actionIndex) +
                                            " is outside the cheat's " + std::to_string(actions.size()) + " actions");
        return false;
    }
    // A copy: the action may replace or remove its own cheat.
    const std::function<void(const std::any&)> action = actions[static_cast<std::size_t>(actionIndex)];
    // An empty action counts as done: nothing runs and the answer is true.
    if (!action) return true;
    try {
        action(actionParam);
    } catch (const std::exception& e) {
        CheatSystemLogError(_logSystem, "Sorry... No apply " + id);
        CheatSystemLogError(_logSystem, std::string("Exception: ") + e.what());
        return false;
    } catch (...) {
        CheatSystemLogError(_logSystem, "Sorry... No apply " + id);
        CheatSystemLogError(_logSystem, "Exception: unknown exception");
        return false;
    }
    return true;
}

void CheatSystem::Dispose() {
    // With the flag down, later Register and Unregister calls return without touching the map or
    // firing a signal.
    _isInitialized = false;
    _cheats.clear();
}

}  // namespace devtools
