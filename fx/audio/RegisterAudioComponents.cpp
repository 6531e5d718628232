/*
 * Fills the component registry with the audio types under fixed names; names act as keys, so a
 * repeated call adds nothing new.
 */
#include "fx/audio/RegisterAudioComponents.h"

#include "fx/audio/AmbientAudio.h"
#include "fx/audio/PlayableAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/signals/SignalBus.h"

namespace fx {

void RegisterAudioComponents(platform::engine::ComponentRegistry& registry) {
    // AudioSource goes through the plain Register, so the check for an earlier registration is
    // made here by hand.
    if (!registry.Contains("AudioSource")) registry.Register<platform::audio::AudioSource>("AudioSource");
    platform::di::RegisterComponentOnce<PlayableAudio>(registry, "PlayableAudio");
    platform::di::RegisterComponentOnce<AmbientAudio>(registry, "AmbientAudio");
}

}  // namespace fx
