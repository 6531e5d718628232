#pragma once
// The progress of a scene load or unload that the Host advances at the end of
// frames. A load reads and builds the scene in one end-of-frame step (progress
// 0.9), and activates it in the next one where allowSceneActivation is set
// (progress 1, isDone). Operations run one after another in request order; a
// held one keeps later ones waiting. A failed operation is done too, with
// failed() set and error() naming the file and problem (also logged).

#include "platform/engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::engine {

namespace detail {
struct HostImpl;
}

class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _isDone; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    bool failed() const { return _failed; }
    const std::string& error() const { return _error; }
    // The scene loaded or unloaded; invalid until known.
    Scene scene() const { return _scene; }

    // Runs once when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend struct detail::HostImpl;
    void SetProgress(float progress) { _progress = progress; }
    void SetScene(Scene scene) { _scene = scene; }
    void Finish(bool failed, std::string error);

    float _progress = 0.0f;
    bool _isDone = false;
    bool _allowSceneActivation = true;
    bool _failed = false;
    std::string _error;
    Scene _scene;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

}  // namespace platform::engine
