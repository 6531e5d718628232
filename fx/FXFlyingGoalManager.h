#pragma once
// The goal icons flying to the goal panel. Stand-in until the effects
// subsystem exists: a flight is started and ended by its owner, and the
// manager is in progress while any flight is open.

namespace fx {

class FXFlyingGoalManager {
public:
    bool IsInProgress() const { return _inFlight > 0; }
    void StartFlight() { ++_inFlight; }
    void EndFlight() {
        if (_inFlight > 0) --_inFlight;
    }

private:
    int _inFlight = 0;
};

}  // namespace fx
