#pragma once
// The bound clip loader: asks the common bundle provider for
// "Assets/Audio/Content/<name>.wav", decodes what it delivers (once per
// address; with PCM only when the host's output plays samples) and hands the
// clip on. Bytes that do not decode are logged and not delivered. After
// Dispose nothing is delivered any more.

#include "fx/audio/IAudioLoader.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <map>
#include <memory>
#include <string>

namespace online {
class IBundleProvider;
}

namespace fx {

class AudioLoaderBundle : public IAudioLoader, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IAudioLoader, platform::di::IDisposable>;
    using Inject = platform::di::Inject<online::IBundleProvider&>;
    explicit AudioLoaderBundle(online::IBundleProvider& bundleProvider);
    ~AudioLoaderBundle() override;

    void LoadAudioClipAsync(const std::string& clipName, ClipCallback callback) override;
    void LoadResourcesAudioClipAsync(level::EResourceType resourceType, ClipCallback callback) override;
    void Dispose() override;

    static constexpr const char* kAudioPrefix = "Assets/Audio/Content/";

private:
    struct State;
    void Load(std::string clipName, std::string address, ClipCallback callback);

    online::IBundleProvider& _bundleProvider;
    // Shared with the provider's callbacks, so a late delivery finds it.
    std::shared_ptr<State> _state;
};

}  // namespace fx
