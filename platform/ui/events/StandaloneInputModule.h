#pragma once
// The input module for mouse and touches. It reads the BaseInput on its
// object (the engine's input when there is none) at the moment it is asked,
// so any phase of the frame sees the frame's latched input: the mouse is
// always on the screen; a touch is, in every phase of the frame it is
// reported in (Began to Ended or Canceled).

#include "platform/ui/events/BaseInputModule.h"

namespace platform::ui {

class StandaloneInputModule : public BaseInputModule {
public:
    std::optional<engine::Vector2> PointerPosition(int pointerId) const override;
};

}  // namespace platform::ui
