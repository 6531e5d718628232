#pragma once
// A marker component of the clan entries' templates; it does nothing.

#include "platform/engine/objects/Behaviour.h"

#include <string_view>

namespace ui {

class IClanItem : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "IClanItem";
};

}  // namespace ui
