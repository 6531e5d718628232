#pragma once
// The side of the tutorial hint.

#include "level/tasks/settings/SettingsEnums.h"

namespace level {

class IHintTutorialProvider {
public:
    virtual ~IHintTutorialProvider() = default;
    virtual EHintPositionType GetHintTutorialPosition() = 0;
};

}  // namespace level
