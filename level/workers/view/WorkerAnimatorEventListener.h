#pragma once
// Receives the animation events of the worker's animators and raises
// AnimationEvent with the event's name while at least one renderer under its
// object is enabled (a hidden worker reports nothing). The work events of
// the animations ("hit", "hit_0".."hit_6", "gath", "gather", "axe", ...) are
// all raised as "hit". On start it also listens on the objects of the
// animators below its own object.

#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::engine {
class Renderer;
}

namespace level {

class WorkerAnimatorEventListener : public platform::engine::Behaviour, public platform::engine::IAnimationEventListener {
public:
    using Handler = std::function<void(WorkerAnimatorEventListener&, const std::string&)>;

    // Returns a handle for RemoveAnimationEvent.
    int AddAnimationEvent(Handler handler);
    void RemoveAnimationEvent(int handle);

    void OnAnimationEvent(const platform::engine::AnimationEvent& animationEvent) override;
    void OnAnimatorEvent(const std::string& name);

    // Collects the renderers and adds listeners to the animators' objects below.
    void Setup();

protected:
    void Start() override { Setup(); }

private:
    void Raise(const std::string& name);
    bool AnyRendererEnabled() const;

    std::vector<std::pair<int, Handler>> _handlers;
    int _nextHandle = 1;
    std::vector<platform::engine::Renderer*> _renderer;
    WorkerAnimatorEventListener* _parent = nullptr;
    bool _setUp = false;
};

}  // namespace level
