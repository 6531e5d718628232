#pragma once
// The signals of the firework rockets, declared by their installer.

namespace fx {

class FXFireworkRocket;

// A rocket reached its target's height; Target tells where it struck.
struct FXFireworkRocketHitsTargetSignal {
    FXFireworkRocket* Rocket = nullptr;
};

// Every aim marker goes back.
struct FXHideAllAimsSignal {};

}  // namespace fx
