#include "platform/fsm/ActionRegistry.h"

#include "platform/fsm/FsmError.h"
#include "platform/fsm/StateMachine.h"

#include <nlohmann/json.hpp>

namespace platform::fsm {
namespace {

class WaitAction final : public FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override {
        if (auto it = fields.find("seconds"); it != fields.end()) {
            if (!it->is_number()) throw FsmError("field \"seconds\" must be a number");
            _seconds = it->get<float>();
        }
    }
    void OnEnter() override {
        _left = _seconds;
        if (_left <= 0) Finish();
    }
    void OnUpdate(float deltaTime) override {
        _left -= deltaTime;
        if (_left <= 0) Finish();
    }

private:
    float _seconds = 0;
    float _left = 0;
};

class SendEventAction final : public FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override {
        auto it = fields.find("event");
        if (it == fields.end() || !it->is_string()) throw FsmError("field \"event\" must be a text");
        _event = it->get<std::string>();
    }
    void OnEnter() override {
        Machine().SendEvent(_event);
        Finish();
    }

private:
    std::string _event;
};

}  // namespace

ActionRegistry::ActionRegistry() {
    Register<WaitAction>("Wait");
    Register<SendEventAction>("SendEvent");
}

ActionRegistry& ActionRegistry::Global() {
    static ActionRegistry registry;
    return registry;
}

void ActionRegistry::Register(std::string name, Factory factory) { _factories[std::move(name)] = std::move(factory); }

bool ActionRegistry::Contains(std::string_view name) const { return _factories.find(name) != _factories.end(); }

std::unique_ptr<FsmAction> ActionRegistry::Create(std::string_view name) const {
    auto it = _factories.find(name);
    if (it == _factories.end()) throw FsmError("Unknown state-machine action type \"" + std::string(name) + "\"");
    return it->second();
}

}  // namespace platform::fsm
