/*
 * Turns clip names into bundle addresses and answers each request from a map of decoded clips, or
 * through the bundle provider when the address is new. Both public load methods end in Load, so
 * they share that map, keyed by full address. A known clip reaches the callback inside the call
 * itself, others when the provider delivers. A failed request calls nobody back and leaves no
 * entry, so a later request asks the provider again.
 */
#include "fx/audio/AudioLoaderBundle.h"

#include "core/text/EnumInfo.h"
#include "online/packs/IBundleProvider.h"
#include "platform/audio/AudioClipDecoder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Debug.h"

namespace fx {

struct AudioLoaderBundle::State {
    bool isDisposed = false;
    std::map<std::string, platform::audio::AudioClipPtr, std::less<>> decoded;
};

AudioLoaderBundle::AudioLoaderBundle(online::IBundleProvider& bundleProvider)
    : _bundleProvider(bundleProvider), _state(std::make_shared<State>()) {}

AudioLoaderBundle::~AudioLoaderBundle() { _state->isDisposed = true; }

void AudioLoaderBundle::LoadAudioClipAsync(const std::string& clipName, ClipCallback callback) {
    Load(clipName, kAudioPrefix + clipName + ".wav", std::move(callback));
}

void AudioLoaderBundle::LoadResourcesAudioClipAsync(level::EResourceType resourceType, ClipCallback callback) {
    // Food and Wood have clips of their own; other types share one address,
    // "Assets/Audio/Content/ResourcesItem/Universal.wav", and so one decoded clip.
    const bool own = resourceType == level::EResourceType::Food || resourceType == level::EResourceType::Wood;
    std::string name = "ResourcesItem/" + (own ? core::EnumToString(resourceType) : std::string("Universal"));
    std::string address = kAudioPrefix + name + ".wav";
    Load(std::move(name), std::move(address), std::move(callback));
}

void AudioLoaderBundle::Dispose() { _state->isDisposed = true; }

void AudioLoaderBundle::Load(std::string clipName, std::string address, ClipCallback callback) {
    if (_state->isDisposed || !callback) return;
    if (auto it = _state->decoded.find(address); it != _state->decoded.end()) {
        callback(it->second);
        return;
    }
    // Weak, so that a request still waiting at the provider does not keep the state alive after
    // the loader is gone.
    std::weak_ptr<State> weak = _state;
    _bundleProvider.GetAssetFromBundleAsync(
        address, [weak, clipName = std::move(clipName), address, callback = std::move(callback)](
                     std::optional<std::string> bytes) {
            auto state = weak.lock();
            if (!state || state->isDisposed || !bytes) return;
            platform::audio::AudioClipPtr clip;
            // Looked up again because several requests for one address can be under way at once:
            // the first delivery decodes, the later ones take its clip.
            if (auto it = state->decoded.find(address); it != state->decoded.end()) {
                clip = it->second;
            } else {
                try {
                    const bool pcm = platform::audio::AudioSystem::Current().Output().NeedsPcm();
                    clip = platform::audio::DecodeAudioClip(
                        clipName, *bytes, pcm ? platform::audio::ClipData::Pcm : platform::audio::ClipData::LengthOnly);
                } catch (const platform::audio::AudioClipDecodeError& error) {
                    platform::log::Debug::LogWarning(std::string("not delivered: ") + error.what(), address);
                    return;
                }
                state->decoded.emplace(address, clip);
            }
            callback(clip);
        });
}

}  // namespace fx
