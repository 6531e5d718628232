#pragma once
// The tallies of free farm trucks and free woodpiles count announcements
// that every truck and woodpile controller makes on each entry into
// Gameplay. A second entry in the same level (after extra time) repeats
// them although nothing changed, so a tally ignores the announcements made
// while such a re-entry is being announced: the guard is raised by the
// tally's own game-state listener (which runs before the controllers') and
// lowered by a listener added at the first entry (which runs after them).

#include "app/flow/GameSignals.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

namespace level {

class FreeTallyGuard {
public:
    // Call from the tally's game-state listener on an entry into Gameplay;
    // answers whether this is the first entry.
    bool OnGameplayEntered(platform::signals::SignalBus& signalBus) {
        if (_entered) {
            _ignoring = true;
            return false;
        }
        _entered = true;
        _end = signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr&) { _ignoring = false; });
        return true;
    }
    bool IsIgnoring() const { return _ignoring; }
    void Reset() { _end.Reset(); }

private:
    bool _entered = false;
    bool _ignoring = false;
    platform::signals::SubscriptionToken _end;
};

}  // namespace level
