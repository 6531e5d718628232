#pragma once
// Tells the player why a tap on an interactable that cannot be served did
// nothing: the toast with NotificationId's text and an arrow one unit above
// TargetObject, each only when set.
//
// Protocol: a component on the interactable's root, bound by its
// sub-container as the additional tap target; the input handler calls OnTap.
// Document fields: "NotificationId", "TargetObject" (a scene path).

#include "level/interactables/providers/IAdditionalTarget.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <string>

namespace fx {
class FXArrowManager;
}
namespace ui {
class WindowManager;
}

namespace level {

class DisableNotification : public platform::engine::Behaviour, public IAdditionalTarget {
public:
    std::string NotificationId;
    platform::engine::ObjectRef<platform::engine::SceneObject> TargetObject;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(fx::FXArrowManager* arrowManager, ui::WindowManager* windowManager);
    void OnTap() override;

private:
    fx::FXArrowManager* _arrowManager = nullptr;
    ui::WindowManager* _windowManager = nullptr;
};

}  // namespace level
