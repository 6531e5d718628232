#pragma once
// An IAudioLoader for tests: it delivers a silent clip of ClipSeconds for
// every name, except the names in Missing (never delivered, as a clip the
// content lacks). With HoldCallbacks the deliveries wait for Release, oldest
// first, as slow loads would. Requested() lists the names asked for.

#include "fx/audio/IAudioLoader.h"
#include "platform/audio/AudioClip.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class FakeAudioLoader final : public fx::IAudioLoader {
public:
    void LoadAudioClipAsync(const std::string& clipName, ClipCallback callback) override {
        _requested.push_back(clipName);
        if (!callback || Missing.contains(clipName)) return;
        if (HoldCallbacks) {
            _held.emplace_back(clipName, std::move(callback));
            return;
        }
        callback(Clip(clipName));
    }
    void LoadResourcesAudioClipAsync(level::EResourceType type, ClipCallback callback) override {
        const bool own = type == level::EResourceType::Food || type == level::EResourceType::Wood;
        LoadAudioClipAsync(std::string("ResourcesItem/") + (own ? (type == level::EResourceType::Food ? "Food" : "Wood")
                                                                : "Universal"),
                           std::move(callback));
    }
    void Release() {
        auto held = std::move(_held);
        _held.clear();
        for (auto& [name, callback] : held) callback(Clip(name));
    }
    // One clip per name, so a clip compares equal to itself across loads.
    platform::audio::AudioClipPtr Clip(const std::string& name) {
        auto& clip = _clips[name];
        if (!clip) {
            auto it = Lengths.find(name);
            clip = platform::audio::AudioClip::CreateSilent(name, it != Lengths.end() ? it->second : ClipSeconds);
        }
        return clip;
    }
    const std::vector<std::string>& Requested() const { return _requested; }

    bool HoldCallbacks = false;
    float ClipSeconds = 60.0f;
    std::map<std::string, float> Lengths;
    std::set<std::string> Missing;

private:
    std::vector<std::pair<std::string, ClipCallback>> _held;
    std::map<std::string, platform::audio::AudioClipPtr> _clips;
    std::vector<std::string> _requested;
};

}  // namespace test_support
