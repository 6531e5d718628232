#pragma once
// The bar of a producer that runs while dropped-in workers are in it: fill,
// worker count, and a button that calls the state's worker back (Cancel).
// Handed out at the state's round-bar anchor, empty, with one click listener
// for that state; returned bars lose the listener, so a reused bar cancels
// for its current state only.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/bars/common/BarPool.h"

namespace level {
class BaseState;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class DroppableBar : public platform::engine::Behaviour {
public:
    class Pool : public BarPool<DroppableBar, level::BaseState*> {};

    platform::engine::ObjectRef<platform::ui::Image> Fill;
    platform::engine::ObjectRef<platform::ui::Text> Count;
    platform::engine::ObjectRef<platform::ui::Button> Button;

    void Reinitialize(level::BaseState* state);
    void Despawned();
    // The state's worker cancels its task and goes back to the state's spawn point.
    virtual void Cancel(level::BaseState* state);

    void SetFillAmount(float amount);
    float FillAmount() const;
    void SetCount(int count);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::CallbackToken _click;
};

}  // namespace ui
