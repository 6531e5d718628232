#pragma once
// A caller's handle to a player it started: the player and the spawn it
// belongs to. Once the manager has taken the player back (and perhaps handed
// it out again for another clip) the handle reads as nullptr, so a late Stop
// or IsPlaying through it never reaches someone else's sound.

#include "fx/audio/PlayableAudio.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstddef>
#include <cstdint>

namespace fx {

class PlayableAudioRef {
public:
    PlayableAudioRef() = default;
    PlayableAudioRef(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    PlayableAudioRef(PlayableAudio* playable)  // NOLINT: implicit like a pointer
        : _playable(playable), _spawn(playable != nullptr ? playable->SpawnSerial() : 0) {}

    // The player while it still plays this spawn, else nullptr.
    PlayableAudio* Get() const {
        PlayableAudio* playable = _playable.Get();
        return playable != nullptr && playable->SpawnSerial() == _spawn ? playable : nullptr;
    }
    // No player was ever given (a handle of a player since taken back is not empty).
    bool IsEmpty() const { return _playable.IsEmpty(); }
    operator PlayableAudio*() const { return Get(); }  // NOLINT: used as the pointer it stands for
    PlayableAudio* operator->() const { return Get(); }

private:
    platform::engine::ObjectRef<PlayableAudio> _playable;
    std::uint64_t _spawn = 0;
};

}  // namespace fx
