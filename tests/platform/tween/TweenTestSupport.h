#pragma once
// Shared helpers of the tween tests: a host stepped at a binary-exact frame
// time (so tween times land exactly on loop ends), a journal and a log recorder.

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/HostFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace tween_test {

class LogRecorder final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
        messages.push_back(std::string(platform::log::ToString(type)) + ": " + std::string(message));
    }
    void LogException(const std::exception& exception, std::string_view context) override {
        messages.push_back("Exception: " + std::string(exception.what()) + " (" + std::string(context) + ")");
    }
    std::vector<std::string> messages;
};

class TweenTest : public test_support::HostFixture {
protected:
    static constexpr float kDt = 0.25f;

    void Frames(int count, float dt = kDt) { Step(count, dt); }
    platform::tween::TweenManager& manager() { return platform::tween::TweenManager::For(host()); }
    platform::engine::Transform& NewTransform(const std::string& name = "object") {
        return platform::engine::SceneObject::Create(name).transform();
    }
    // Position x after each of `frames` frames.
    std::vector<float> TrackX(const platform::engine::Transform& t, int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            xs.push_back(t.position().x);
        }
        return xs;
    }
    // Records into the journal.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    // Records "<entry>@<frame>".
    std::function<void()> NoteFrame(std::string entry) {
        return [this, entry] { journal.push_back(entry + "@" + std::to_string(platform::engine::Time::frameCount())); };
    }

    std::vector<std::string> journal;
    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    platform::log::ScopedLogHandler logScope{log};
};

}  // namespace tween_test
