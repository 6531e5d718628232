#pragma once
// Taps on a worker: the input handler calls Tap, which raises TapEvent to its
// subscribers (the tap mini-game step); Disable/EnableTap switch the tap area.

#include <functional>

namespace level {

using WorkerTapEvent = std::function<void()>;

class IWorkerTapProvider {
public:
    virtual ~IWorkerTapProvider() = default;
    virtual void Tap() = 0;
    virtual void DisableTap() = 0;
    virtual void EnableTap() = 0;
    // Returns a handle for RemoveTapEvent.
    virtual int AddTapEvent(WorkerTapEvent handler) = 0;
    virtual void RemoveTapEvent(int handle) = 0;
};

}  // namespace level
