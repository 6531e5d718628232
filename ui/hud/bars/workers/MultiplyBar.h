#pragma once
// The multiplier bar of a worker waiting for taps at a ticket state: a
// marker (Tap) swings along the bar, SetTap(value) puts it at value x the
// largest offset (value from -1 to 1), and a badge (Multiply) shows the
// multiplier with a looping pulse that grows with it. The text and the
// pulse are rebuilt only when the multiplier changes; a multiplier of 1
// stands still. Handed out at the state's straight-bar anchor with
// multiplier 1.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "ui/hud/bars/common/BarPool.h"

namespace app {
class LocalizationSystem;
}
namespace level {
class BaseState;
}
namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class MultiplyBar : public platform::engine::Behaviour {
public:
    class Pool : public BarPool<MultiplyBar, level::BaseState*> {};

    static constexpr const char* kMultiplyKey = "ui.multiplybar.multiply";

    platform::engine::ObjectRef<platform::ui::RectTransform> Tap;
    platform::engine::ObjectRef<platform::ui::RectTransform> Multiply;
    platform::engine::ObjectRef<platform::ui::Text> MultiplyText;

    void Construct(app::LocalizationSystem* localizationSystem);
    void Reinitialize(level::BaseState* state);
    void SetMultiplier(int multiplier);
    void SetTap(float value);

    int CurrentMultiplier() const { return _currentMultiplier; }
    float Width() const { return _width; }
    const platform::tween::Sequence& Pulse() const { return _sequence; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    app::LocalizationSystem* _localizationSystem = nullptr;
    platform::engine::ObjectRef<platform::ui::RectTransform> _rectTransform;
    float _width = 0;
    int _currentMultiplier = 0;
    platform::tween::Sequence _sequence;
};

}  // namespace ui
