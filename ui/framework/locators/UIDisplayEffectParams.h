#pragma once
// How a home-screen element offers itself as the landing point of reward
// fly-ins: it registers its record by type and unregisters when destroyed;
// the fly-in effect keeps one record per type.

#include "platform/engine/transform/Vector3.h"

#include <functional>

namespace ui {

enum class UIDisplayElementType : int { MainMenu = 0, Play = 1, CoinCounter = 2, LifeCounter = 3 };

struct UIDisplayEffectParams {
    // World point where the fly-ins land.
    platform::engine::Vector3 Position;
    // Run when they arrive.
    std::function<void()> OnComplete;
};

struct UIDisplayEffectRegisterSignal {
    UIDisplayElementType Type = UIDisplayElementType::MainMenu;
    UIDisplayEffectParams Params;
};

struct UIDisplayEffectUnregisterSignal {
    UIDisplayElementType Type = UIDisplayElementType::MainMenu;
};

}  // namespace ui
