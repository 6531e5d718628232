#pragma once
// One step of a scene switch (SceneLoaderCommand): Start once when the step
// begins; then every frame Tick, and IsComplete asked after it.

namespace app {

class ISceneLoaderCommandState {
public:
    virtual ~ISceneLoaderCommandState() = default;
    virtual void Start() = 0;
    virtual bool IsComplete() const = 0;
    virtual void Tick() = 0;
};

}  // namespace app
