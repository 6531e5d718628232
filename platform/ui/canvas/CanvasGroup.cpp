/*
 * Answers whether the groups on an object and its ancestors allow pointer hits or interaction, and
 * loads a group's fields. Both queries share one upward walk and differ only in the flag they
 * test.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include "platform/engine/transform/Mathf.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"

#include <vector>

namespace platform::ui {

namespace {

// The first enabled group that refuses ends the walk with false; an object with no groups up to
// the root is allowed.
template <class Flag>
bool AllGroupsAllow(const engine::SceneObject& object, Flag flag) {
    // Asked per graphic per ray cast: a kept buffer, so it allocates nothing.
    static std::vector<CanvasGroup*> groups;
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent()) {
        bool stop = false;
        groups.clear();
        o->GetComponents(groups);
        for (CanvasGroup* group : groups) {
            if (!group->enabled()) continue;
            if (!flag(*group)) return false;
            // Noted rather than acted on at once, so other groups on this same object are still
            // asked before the walk ends.
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = engine::Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsRaycasts(const engine::SceneObject& object) {
    return AllGroupsAllow(object, [](const CanvasGroup& group) { return group.blocksRaycasts(); });
}

bool CanvasGroup::AllowsInteraction(const engine::SceneObject& object) {
    return AllGroupsAllow(object, [](const CanvasGroup& group) { return group.interactable(); });
}

void CanvasGroup::ReadFields(const nlohmann::json& fields) {
    // Read into a local so the value passes through SetAlpha's clamp: 1.5 is stored as 1.
    float alpha = _alpha;
    if (engine::ReadField(fields, "alpha", alpha)) SetAlpha(alpha);
    engine::ReadField(fields, "interactable", _interactable);
    engine::ReadField(fields, "blocksRaycasts", _blocksRaycasts);
    engine::ReadField(fields, "ignoreParentGroups", _ignoreParentGroups);
}

}  // namespace platform::ui
