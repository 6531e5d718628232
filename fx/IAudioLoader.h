#pragma once
// Loads audio clips by name and calls back when a clip is there. A clip is
// its name for the AudioManager. LocalAudioLoader (stand-in until the audio
// subsystem exists) answers at once; HoldCallbacks keeps the answers until
// Release, as a slow load would.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fx {

class IAudioLoader {
public:
    virtual ~IAudioLoader() = default;
    virtual void LoadAudioClipAsync(const std::string& clip, std::function<void(const std::string&)> callback) = 0;
};

class LocalAudioLoader final : public IAudioLoader {
public:
    void LoadAudioClipAsync(const std::string& clip, std::function<void(const std::string&)> callback) override {
        if (!callback) return;
        if (HoldCallbacks) {
            _held.emplace_back(clip, std::move(callback));
            return;
        }
        callback(clip);
    }
    // Answers the held loads, oldest first.
    void Release() {
        auto held = std::move(_held);
        _held.clear();
        for (auto& [clip, callback] : held) callback(clip);
    }

    bool HoldCallbacks = false;

private:
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> _held;
};

}  // namespace fx
