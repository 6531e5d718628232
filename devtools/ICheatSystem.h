#pragma once
// Developer cheats as the components that publish them see the registry: a
// component registers its cheats when it initialises and removes them by id
// when it is disposed. The developer menu runs Actions[0] with one element of
// Arguments (the chosen one; an empty std::any for a button without
// arguments); the action converts it back to the type the component put in.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

struct Cheat {
    // false: a button; true: a switch stepping through Arguments.
    bool Switchable = false;
    std::vector<std::any> Arguments;
    std::vector<std::function<void(const std::any&)>> Actions;
    // Lower-case words joined by "_".
    std::string Id;
    // Text key of the label, under "ui.windows.dev_menu.cheat.".
    std::string LocalKitId;
};

struct CheatUpdatedSignal {
    std::string CheatId;
    // true when added or replaced, false when removed.
    bool Registered = false;
};

class ICheatSystem {
public:
    virtual ~ICheatSystem() = default;
    // Stores the cheat under its Id (the last registration wins) and fires
    // CheatUpdatedSignal {Id, true}. Ignored once the registry is disposed.
    virtual void RegisterCheat(Cheat cheat) = 0;
    // Removes the cheat when present and fires CheatUpdatedSignal {id, false}
    // (also for an id never registered) while the signal is declared. Ignored
    // once the registry is disposed.
    virtual void UnregisterCheat(std::string_view cheatId) = 0;
};

}  // namespace devtools
