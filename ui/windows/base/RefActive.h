#pragma once
// Shows or hides what a window's serialized reference points at, doing
// nothing while the reference is empty or its object is gone: window
// templates are content, and a missing child must not stop the window.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <type_traits>

namespace ui {

inline void SetActive(platform::engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

template <class T>
void SetActive(const platform::engine::ObjectRef<T>& ref, bool active) {
    if (T* target = ref.Get()) {
        if constexpr (std::is_same_v<T, platform::engine::SceneObject>) {
            target->SetActive(active);
        } else {
            target->gameObject().SetActive(active);
        }
    }
}

}  // namespace ui
