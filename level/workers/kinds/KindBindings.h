#pragma once
// Binding pieces that the worker kinds' own installers share with the plain
// worker's (WorkerInstaller), for the kinds that do not derive from it.

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class SceneObject;
class Transform;
}  // namespace platform::engine

namespace level::kinds {

// The step factories the shared task pipeline uses (WorkerTaskFactories).
void BindWorkerStepFactories(platform::di::DiContainer& container);
// WorkerMovementController with "Speed" and "Epsilon" (bound by reference:
// give the installer's own fields), and its PathSeeker.
void BindMovement(platform::di::DiContainer& container, platform::engine::Transform& transform, const float& speed,
                  const float& epsilon);
// The skeletons under the view and its three renderer groups (the enabled
// renderers under "up_right", "down_right" and "down").
void BindViewParts(platform::di::DiContainer& container, platform::engine::SceneObject& view);
// WorkerGameStartHandler, WorkerGameOverHandler, WorkerPlayingHandler, made at once.
void BindPlainHandlers(platform::di::DiContainer& container);
// A worker placed under an interactable (spawned by a state controller)
// leaves it for the scene root where it stands, unflipped.
void DetachFromSpawningController(platform::engine::Transform& transform);

}  // namespace level::kinds
