#pragma once

namespace fx {

// The player's sound and music switches after a change (and at start).
struct AudioSettingsUpdatedSignal {
    bool SoundFlag = true;
    bool MusicFlag = true;
};

}  // namespace fx
