#pragma once
// The effect templates a level warms up at its start (the designer list
// FXPlayableTemplates), handed to the effect player by its installer.

#include "platform/engine/scene/Template.h"

#include <vector>

namespace fx {

struct FXPlayableTemplates {
    std::vector<platform::engine::Template> Templates;
};

}  // namespace fx
