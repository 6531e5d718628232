#pragma once
// The common base of the timed bars over interactables (producing, worker
// producing, round, restore, cooldown, interaction). OnCreated, run once by
// the pool when it makes the bar, adds the canvas group whose alpha shows or
// hides the bar without deactivating it (Visible / Unvisible); Enable
// switches the bar's object. Fill is the bar's fill image.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace ui {

class GenericBar : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::ui::Image> Fill;

    void OnCreated();
    void Enable(bool flag);
    void Visible();
    void Unvisible();
    bool IsVisible() const;

    void SetFillAmount(float amount);
    float FillAmount() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;
};

}  // namespace ui
