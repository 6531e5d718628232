#pragma once
// Action types by name, as documents name them. Global() is the registry the
// game registers its actions in at start-up; it holds the built-in "Wait"
// (WaitAction.h: "seconds" of frame time, then its "finishEvent") and
// "SendEvent" (field "event": sends it on enter, then finishes). Tests may
// make their own registry and hand it to the machine.

#include "platform/fsm/FsmAction.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::fsm {

class ActionRegistry {
public:
    using Factory = std::function<std::unique_ptr<FsmAction>()>;

    ActionRegistry();
    static ActionRegistry& Global();

    // A later registration of a name replaces the earlier one.
    void Register(std::string name, Factory factory);
    template <class T>
    void Register(std::string name) {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    bool Contains(std::string_view name) const;
    // FsmError naming the type when it is unknown.
    std::unique_ptr<FsmAction> Create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace platform::fsm
