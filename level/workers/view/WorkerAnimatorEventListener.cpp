/*
 * Turns raw animation event names into notifications for subscribed handlers. An event enters
 * through OnAnimationEvent, has its name normalised, and goes to Raise on the parent listener if
 * there is one, otherwise on this one. Setup builds that link, so subscribers need only the root
 * listener, and the root's renderers decide whether an event is passed on.
 */
#include "level/workers/view/WorkerAnimatorEventListener.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace level {

namespace {
// Matched whole and case-sensitively. The array size must be raised along with the list, since a
// 17th name does not compile.
constexpr std::array<std::string_view, 16> kHitEvents = {"hit",   "hit_0", "hit_1",          "hit_2",   "hit_3",
                                                         "hit_4", "hit_5", "hit_6",          "gath",    "gather",
                                                         "throw_lifebuoy", "verevka", "hammer", "axe", "dubina", "key"};
}  // namespace

// Handles count up from 1 and are not reused after a removal, so a handle of 0 matches no
// subscription and removing a stale one does nothing.
int WorkerAnimatorEventListener::AddAnimationEvent(Handler handler) {
    _handlers.emplace_back(_nextHandle, std::move(handler));
    return _nextHandle++;
}

void WorkerAnimatorEventListener::RemoveAnimationEvent(int handle) {
    std::erase_if(_handlers, [handle](const auto& entry) { return entry.first == handle; });
}

void WorkerAnimatorEventListener::Setup() {
    if (_setUp) return;
    _setUp = true;
    _renderer = GetComponentsInChildren<platform::engine::Renderer>(true);
    for (auto* animator : GetComponentsInChildren<platform::engine::Animator>(true)) {
        // This object already carries the listener, so its events need no forwarding.
        if (&animator->gameObject() == &gameObject()) continue;
        auto* child = animator->GetComponent<WorkerAnimatorEventListener>();
        if (child == nullptr) child = &animator->gameObject().AddComponent<WorkerAnimatorEventListener>();
        child->_parent = this;
        // Marks the child as set up so that its own Start does not collect renderers or claim
        // animators further down.
        child->_setUp = true;
    }
}

bool WorkerAnimatorEventListener::AnyRendererEnabled() const {
    return std::any_of(_renderer.begin(), _renderer.end(), [](auto* r) { return r != nullptr && r->enabled(); });
}

void WorkerAnimatorEventListener::OnAnimationEvent(const platform::engine::AnimationEvent& animationEvent) {
    const std::string& name = animationEvent.functionName;
    bool hit = std::find(kHitEvents.begin(), kHitEvents.end(), name) != kHitEvents.end();
    const std::string raised = hit ? std::string("hit") : name;
    // The child's handlers and renderers are bypassed: "hit_3" on a child is raised as "hit" by
    // the parent, while a name outside the table goes through unchanged.
    if (_parent != nullptr) {
        _parent->Raise(raised);
    } else {
        Raise(raised);
    }
}

void WorkerAnimatorEventListener::OnAnimatorEvent(const std::string& name) {
    platform::engine::AnimationEvent event;
    event.functionName = name;
    OnAnimationEvent(event);
}

void WorkerAnimatorEventListener::Raise(const std::string& name) {
    // An event may come before Start. Without this the renderer list would still be empty,
    // AnyRendererEnabled would return false and the event would be lost.
    if (!_setUp) Setup();
    if (!AnyRendererEnabled()) return;
    // Iterating over a copy lets a handler add or remove subscriptions during the call. One
    // removed meanwhile is still called in this round, and one added waits for the next event.
    auto handlers = _handlers;
    for (auto& [handle, handler] : handlers) handler(*this, name);
}

}  // namespace level
