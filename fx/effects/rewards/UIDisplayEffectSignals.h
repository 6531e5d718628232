#pragma once
// An interface element registers where reward icons sent to it land (in
// screen coordinates of the overlay canvas) and how it reacts to each icon
// (OnComplete, required); it unregisters its type when it goes. Declared by
// the project effects installer.

#include "fx/effects/rewards/UIDisplayElementType.h"
#include "platform/engine/transform/Vector3.h"

#include <functional>
#include <memory>

namespace fx {

struct UIDisplayEffectParams {
    platform::engine::Vector3 Position;
    std::function<void()> OnComplete;
};

struct UIDisplayEffectRegisterSignal {
    UIDisplayElementType Type = UIDisplayElementType::MainMenu;
    // Shared: the element keeps it, the manager refers to it.
    std::shared_ptr<UIDisplayEffectParams> Params;
};

struct UIDisplayEffectUnregisterSignal {
    UIDisplayElementType Type = UIDisplayElementType::MainMenu;
};

}  // namespace fx
