#pragma once
// Shared pieces of the routine tests: a log recorder, a trace of where
// (frame and phase) routines got to, and a fixture with a runner on an object.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Routines.h"
#include "tests/support/HostFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace routines_test {

using test_support::LogEntry;
using test_support::LogRecorder;

// "label@frame:Phase", or "label@frame:outside" between frames.
using Trace = std::vector<std::string>;

inline void Mark(Trace& trace, const std::string& label) {
    using namespace platform::engine;
    Host& host = Host::Current();
    std::string where = host.inFrame() ? std::string(ToString(host.currentPhase())) : "outside";
    trace.push_back(label + "@" + std::to_string(Time::frameCount()) + ":" + where);
}

// Runs a callback from its Update (to start routines inside a frame).
class UpdateHook : public platform::engine::Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// Outlives the host, so routines freed by the host's teardown can still write.
struct RoutineTestState {
    RoutineTestState() : logRecorder(std::make_shared<LogRecorder>()), scopedLog(logRecorder) {}
    Trace trace;
    std::shared_ptr<LogRecorder> logRecorder;
    platform::log::ScopedLogHandler scopedLog;
};

class RoutineTest : protected RoutineTestState, public test_support::HostFixture {
protected:
    RoutineTest() : runnerObject(platform::engine::SceneObject::Create("Runner")),
                    runner(runnerObject.AddComponent<platform::routines::RoutineRunner>()) {}

    const std::vector<LogEntry>& logs() const { return logRecorder->entries; }
    std::vector<LogEntry> LogsOfType(platform::log::LogType type) const {
        std::vector<LogEntry> out;
        for (const auto& entry : logs()) {
            if (entry.type == type) out.push_back(entry);
        }
        return out;
    }

    platform::engine::SceneObject& runnerObject;
    platform::routines::RoutineRunner& runner;
};

}  // namespace routines_test
