#pragma once
// Fetches a clip by name (its path under the content's audio folder, without
// ".wav") and calls back on the main thread once it is there. A clip that
// is missing, or that does not decode, is never delivered: a consumer treats
// a clip as absent until its callback has come.

#include "level/tasks/records/EResourceType.h"
#include "platform/audio/AudioClip.h"

#include <functional>
#include <string>

namespace fx {

class IAudioLoader {
public:
    using ClipCallback = std::function<void(platform::audio::AudioClipPtr)>;

    virtual ~IAudioLoader() = default;
    virtual void LoadAudioClipAsync(const std::string& clipName, ClipCallback callback) = 0;
    // Food and Wood have their own clips; every other resource shares one.
    virtual void LoadResourcesAudioClipAsync(level::EResourceType resourceType, ClipCallback callback) = 0;
};

}  // namespace fx
