#pragma once
// The tween eases by name, for the HUD panels' designer field
// "_visibilityChangeEase" ("Linear", "OutQuad", ...).

#include "core/text/EnumInfo.h"
#include "platform/tween/Ease.h"

CORE_ENUM_MEMBERS(platform::tween::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                  OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                  InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                  InOutBack, InBounce, OutBounce, InOutBounce)
