/*
 * Fades a source's volume with a tween that holds the source by ObjectRef, not by pointer, in both
 * callbacks.
 */
#include "platform/audio/AudioTweens.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::audio {

platform::tween::Tween DOFade(AudioSource& source, float endVolume, float duration) {
    engine::ObjectRef<AudioSource> ref(&source);
    return platform::tween::Tween::To(
               [ref] {
                   AudioSource* s = ref.Get();
                   // Once the source is gone, the getter reads 0 and the setter does nothing.
                   return s != nullptr ? s->volume() : 0.0f;
               },
               [ref](float volume) {
                   if (AudioSource* s = ref.Get()) s->SetVolume(volume);
               },
               endVolume, duration)
        .SetTarget(&source);
}

}  // namespace platform::audio
