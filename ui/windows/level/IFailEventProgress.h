#pragma once
// What the fail window asks of the live events: whether closing would lose
// event progress worth a warning (items collected on this level, or a
// five-streak level), and the reset of the five-streak after its level was
// given up.

namespace ui {

class IFailEventProgress {
public:
    virtual ~IFailEventProgress() = default;
    virtual bool IsReadyToShow() const = 0;
    // Of the five-streak event: it records the failed level and starts its streak again.
    virtual void ResetEventProgress() = 0;
};

}  // namespace ui
