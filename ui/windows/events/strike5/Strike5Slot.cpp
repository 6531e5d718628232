/*
 * Shows a streak's progress by first switching off the objects of all three lists and then
 * switching on one per position, so a repeated call leaves nothing from the previous level.
 */
#include "ui/windows/events/strike5/Strike5Slot.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>

namespace ui {

void Strike5Slot::SetLevel(int currentLevel) {
    for (Objects* list : {&LevelActives, &LevelUnactives, &LevelDone}) {
        for (const auto& object : *list) {
            if (platform::engine::SceneObject* o = object.Get()) o->SetActive(false);
        }
    }
    auto show = [](const Objects& list, std::size_t i) {
        if (i < list.size()) {
            if (platform::engine::SceneObject* o = list[i].Get()) o->SetActive(true);
        }
    };
    // The longest list sets the range and show skips positions a shorter one lacks. With five
    // levels and currentLevel 2, positions 0 and 1 are done, 2 is active, 3 and 4 are still to
    // come; currentLevel 5 makes all done.
    const std::size_t count = std::max({LevelActives.size(), LevelUnactives.size(), LevelDone.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        if (index < currentLevel) show(LevelDone, i);
        if (index > currentLevel) show(LevelUnactives, i);
        if (index == currentLevel) show(LevelActives, i);
    }
}

void Strike5Slot::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("LevelActives", LevelActives);
    fields.Field("LevelUnactives", LevelUnactives);
    fields.Field("LevelDone", LevelDone);
}

}  // namespace ui
