#pragma once
// The restore bar over a recharging RestoreableState, at its round-bar
// anchor; handed out empty with its icon image switched off.

#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/bars/common/BarPool.h"
#include "ui/hud/bars/common/GenericBar.h"

namespace level {
class RestoreableState;
}

namespace ui {

class RestoreableBar : public GenericBar {
public:
    class Pool : public BarPool<RestoreableBar, level::RestoreableState*> {};

    platform::engine::ObjectRef<platform::ui::Image> Image;

    void Reinitialize(level::RestoreableState* state);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
};

}  // namespace ui
