#pragma once
// The interface's pointer handling: which graphics lie under a screen point,
// and whether a pointer is over the interface.
//
// RaycastAll(point) lists the graphics a pointer there hits (Graphic.h),
// topmost first: root canvases by sortingOrder, highest first, ties by their
// order in the scene walk, later first; inside a canvas, later in the walk
// (drawn later) first. Only objects active in the hierarchy are looked at.
// IsPointerOverGameObject(id) asks the input module on the event system's
// object where that pointer is (BaseInputModule.h) and casts there; false
// without an enabled module or when the pointer is not on the screen.
//
// current() is the first active and enabled event system in the scene walk
// (scenes in load order, the kept-objects scene last), nullptr when none;
// the game keeps exactly one (its event-system manager). Both answer from
// the enabled event systems and graphics without a scene walk when the walk
// cannot change the answer (one system; no graphic under the point).
//
// pixelDragThreshold ("pixelDragThreshold" in documents, 10 by default) is
// how far, in screen pixels, a pressed pointer moves from where it was
// pressed before the press becomes a drag (StandaloneInputModule.h).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/ui/events/BaseInputModule.h"
#include "platform/ui/events/RaycastResult.h"

#include <vector>

namespace platform::ui {

class EventSystem : public engine::Behaviour {
public:
    static EventSystem* current();

    std::vector<RaycastResult> RaycastAll(engine::Vector2 screenPosition) const;
    bool IsPointerOverGameObject(int pointerId = BaseInputModule::kMousePointerId) const;
    // The first enabled input module on this object, or nullptr.
    BaseInputModule* currentInputModule() const;

    int pixelDragThreshold() const { return _pixelDragThreshold; }
    // At least 0: a threshold of 0 drags at the first move.
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    void DescribeFields(engine::FieldVisitor& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _pixelDragThreshold = 10;
};

}  // namespace platform::ui
