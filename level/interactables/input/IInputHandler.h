#pragma once
// The bonus side of an interactable's tap handler: the bonus handler arms it
// with the action that applies the hammer to this interactable, and disarms
// it when the bonus ends.

#include <functional>

namespace level {

class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual void StartBonus(std::function<void()> callback) = 0;
    virtual void StopBonus() = 0;
};

}  // namespace level
