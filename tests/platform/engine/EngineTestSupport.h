#pragma once
// Shared pieces of the engine tests: a log recorder and a behaviour that
// writes its hooks into a journal.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/HostFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine_test {

using test_support::LogEntry;
using test_support::LogRecorder;

using Journal = std::vector<std::string>;

// Writes "<label>.<Hook>" for each hook; optional actions run inside hooks.
class Probe : public platform::engine::Behaviour {
public:
    Probe() = default;
    Probe(Journal* journal, std::string label) : journal(journal), label(std::move(label)) {}

    Journal* journal = nullptr;
    std::string label;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int updates = 0;

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override {
        ++updates;
        Record("Update", onUpdate);
    }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const std::string& hook) {
        if (journal != nullptr) journal->push_back(label + "." + hook);
    }
    void Record(const std::string& hook, const std::function<void(Probe&)>& action) {
        Write(hook);
        if (action) action(*this);
    }
};

// Outlives the host, so hooks run by the host's teardown can still write.
struct EngineTestState {
    EngineTestState() : logRecorder(std::make_shared<LogRecorder>()), scopedLog(logRecorder) {}
    Journal journal;
    std::shared_ptr<LogRecorder> logRecorder;
    platform::log::ScopedLogHandler scopedLog;
};

// A host fixture with a log recorder and a journal.
class EngineTest : protected EngineTestState, public test_support::HostFixture {
protected:
    Probe& AddProbe(platform::engine::SceneObject& object, std::string label) {
        return object.AddComponent<Probe>(&journal, std::move(label));
    }
    const std::vector<LogEntry>& logs() const { return logRecorder->entries; }
    // Journal entries that contain `hook` (e.g. ".Update"), in order.
    Journal Only(const std::string& hook) const {
        Journal out;
        for (const auto& line : journal) {
            if (line.find(hook) != std::string::npos) out.push_back(line);
        }
        return out;
    }
};

}  // namespace engine_test
