/*
 * Describes the listener's fields for both button kinds. The body lives here, so a further TButton
 * needs its own instantiation line below or its users will not link.
 */
#include "level/interactables/kinds/buttons/ButtonListenerController.h"

#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/kinds/buttons/MapTrigger.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

template <class TButton>
void ButtonListenerController<TButton>::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("Buttons", Buttons);
}

template class ButtonListenerController<MapTrigger>;
template class ButtonListenerController<ButtonController>;

}  // namespace level
