#pragma once
// The JSON form of the fireworks records, for the booster installer asset
// (for sources: it pulls in the JSON library).

#include "meta/economy/fireworks/FireworksStrikeSettings.h"
#include "meta/economy/fireworks/TapResourceTypeSpritePair.h"
#include "platform/json/Json.h"

namespace meta {

PLATFORM_JSON_RECORD_WITH_DEFAULT(FireworksStrikeSettings, RocketTargets, ResourcesAfterBlockCleaning,
                                  ResourceGrabTimeout, RocketTimeoutFrom, RocketTimeoutTo, CameraShakeTime, AimTimeout,
                                  AimSound)
PLATFORM_JSON_RECORD_WITH_DEFAULT(TapResourceTypeSpritePair, Type, Sprite)

}  // namespace meta
