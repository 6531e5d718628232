#pragma once
// Takes the pre-level boosters at level start.

#include "meta/economy/BoosterSceneHandler.h"
#include <vector>

namespace level {

class IBoosterProvider {
public:
    virtual ~IBoosterProvider() = default;
    virtual void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) = 0;
    // nullptr when none.
    virtual const std::vector<meta::BoosterSceneHandler::Settings>* GetAppliedBoosters() = 0;
};

}  // namespace level
