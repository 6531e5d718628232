/*
 * Enter builds a shake for each non-null listed object, and Exit kills the sequences it kept.
 */
#include "level/interactables/states/manytap/TapShakeObjectsState.h"

#include "level/interactables/states/manytap/ManyTapState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/transform/Transform.h"

namespace level {

void TapShakeObjectsState::Enter() {
    for (platform::engine::Transform* object : ShakeObjects) {
        if (object != nullptr) _sequences.push_back(ManyTapState::BuildShake(*object, 7.0f));
    }
}

void TapShakeObjectsState::Exit() {
    TapableState::Exit();
    for (auto& sequence : _sequences) sequence.Kill();
    // Emptying the list brings ShakeCount back to zero and keeps a later entry from piling onto
    // dead sequences.
    _sequences.clear();
}

void TapShakeObjectsState::DescribeFields(platform::engine::FieldVisitor& fields) {
    TapableState::DescribeFields(fields);
    fields.Field("ShakeObjects", ShakeObjects);
}

}  // namespace level
