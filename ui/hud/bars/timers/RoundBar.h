#pragma once
// The round bar over a state's production or spawn cycle, at the state's
// round-bar anchor; handed out empty with its icon image switched off.

#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/bars/common/BarPool.h"
#include "ui/hud/bars/common/GenericBar.h"

namespace level {
class BaseState;
}

namespace ui {

class RoundBar : public GenericBar {
public:
    class Pool : public BarPool<RoundBar, level::BaseState*> {};

    platform::engine::ObjectRef<platform::ui::Image> Image;

    void Reinitialize(level::BaseState* state);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
};

}  // namespace ui
