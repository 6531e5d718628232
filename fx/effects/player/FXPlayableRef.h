#pragma once
// A caller's handle to an effect it started: the effect and the spawn it
// belongs to. Once the player has returned the effect to its pool (and
// perhaps handed it out again for another play) the handle reads as
// nullptr, so a late Stop through it never reaches someone else's effect.

#include "fx/effects/player/FXPlayable.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstddef>
#include <cstdint>

namespace fx {

class FXPlayableRef {
public:
    FXPlayableRef() = default;
    FXPlayableRef(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    FXPlayableRef(FXPlayable* playable)  // NOLINT: implicit like a pointer
        : _playable(playable), _spawn(playable != nullptr ? playable->SpawnSerial() : 0) {}

    // The effect while it is still out for this play, else nullptr.
    FXPlayable* Get() const {
        FXPlayable* playable = _playable.Get();
        return playable != nullptr && playable->SpawnSerial() == _spawn ? playable : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    FXPlayable* operator->() const { return Get(); }
    // Stops this play; nothing once the effect has gone back to its pool.
    void Stop() const {
        if (FXPlayable* playable = Get()) playable->Stop();
    }
    void Reset() { *this = FXPlayableRef(); }

private:
    platform::engine::ObjectRef<FXPlayable> _playable;
    std::uint64_t _spawn = 0;
};

}  // namespace fx
