#pragma once
// The answer of the advice offer, read by the game-over state once the
// offer window has finished hiding.

namespace ui {

class IAdviceResult {
public:
    virtual ~IAdviceResult() = default;
    // The shown offer was an advice and the player took it.
    virtual bool AdviceAccepted() const = 0;
};

}  // namespace ui
