#pragma once
// The tap count bar of a many-tap state: a row of tap items, as many shown
// as the state needs taps (at most the template's items), the first ones
// made filled. Handed out at the state's straight-bar anchor.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/bars/common/BarPool.h"

#include <vector>

namespace level {
class BaseState;
}
namespace platform::ui {
class Image;
}

namespace ui {

class TapableBar : public platform::engine::Behaviour {
public:
    class Pool : public BarPool<TapableBar, level::BaseState*, int, int> {};

    struct TapItem {
        platform::engine::ObjectRef<platform::ui::Image> Fill;
        platform::engine::ObjectRef<platform::ui::Image> Back;
    };

    std::vector<TapItem> TapItems;

    void Reinitialize(level::BaseState* state, int value, int maxValue);
    // The first `value` items become opaque; items further on keep what they show.
    void SetProgress(int value);
    int ShownItems() const;
    int FilledItems() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
};

void DescribeFields(platform::engine::FieldVisitor& fields, TapableBar::TapItem& item);

}  // namespace ui
