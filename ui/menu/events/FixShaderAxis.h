#pragma once
// A marker of scene objects whose drawing keeps its axis; it holds nothing
// and does nothing.

#include "platform/engine/objects/Behaviour.h"

#include <string_view>

namespace ui {

class FixShaderAxis : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "FixShaderAxis";
};

}  // namespace ui
