/*
 * Forwards the static scene calls to the HostImpl of the current Host, which is looked up anew on
 * each call. Loads by name get their path from SceneFile, while loads by path take the scene name
 * from the file's stem. The immediate forms run LoadNow to completion; the Async forms queue a job
 * and hand back its operation. Queries read the host's loadedOrder, which leaves out the
 * kept-objects scene.
 */
#include "platform/engine/scene/Scenes.h"

#include "platform/engine/detail/HostImpl.h"

#include <stdexcept>

namespace platform::engine {

namespace {
detail::HostImpl& Impl() { return Host::Current().Internal(); }
}  // namespace

Scene Scenes::LoadScene(std::string_view name, LoadSceneMode mode) {
    detail::HostImpl& impl = Impl();
    return impl.LoadNow(impl.SceneFile(name), std::string(name), mode);
}

Scene Scenes::LoadSceneFromFile(const std::filesystem::path& file, LoadSceneMode mode) {
    // A path ending in levels/cave.json gives a scene named cave.
    return Impl().LoadNow(file, file.stem().string(), mode);
}

std::shared_ptr<AsyncOperation> Scenes::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    detail::HostImpl& impl = Impl();
    // SceneFile checks the name during this call, so a bad name throws here, while a missing file
    // fails the operation later.
    return impl.QueueLoad(impl.SceneFile(name), std::string(name), mode);
}

std::shared_ptr<AsyncOperation> Scenes::LoadSceneFromFileAsync(const std::filesystem::path& file, LoadSceneMode mode) {
    return Impl().QueueLoad(file, file.stem().string(), mode);
}

std::shared_ptr<AsyncOperation> Scenes::UnloadSceneAsync(Scene scene) {
    // A handle is an index into one host's records, so a scene of another host could match an
    // unrelated record here. Passing -1 matches none and makes the operation fail when its turn
    // comes.
    return Impl().QueueUnload(SceneAccess::HostOf(scene) == &Host::Current() ? scene.handle() : -1);
}

std::shared_ptr<AsyncOperation> Scenes::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene Scenes::GetActiveScene() {
    detail::HostImpl& impl = Impl();
    return impl.Handle(impl.activeScene);
}

bool Scenes::SetActiveScene(Scene scene) {
    if (SceneAccess::HostOf(scene) != &Host::Current()) return false;
    return Impl().SetActiveScene(scene.handle());
}

Scene Scenes::GetSceneByName(std::string_view name) {
    detail::HostImpl& impl = Impl();
    for (int handle : impl.loadedOrder) {
        // Names need not be unique; the scene loaded earliest wins.
        if (impl.Record(handle)->name == name) return impl.Handle(handle);
    }
    return {};
}

int Scenes::sceneCount() { return static_cast<int>(Impl().loadedOrder.size()); }

Scene Scenes::GetSceneAt(int index) {
    detail::HostImpl& impl = Impl();
    if (index < 0 || index >= static_cast<int>(impl.loadedOrder.size()))
        throw std::out_of_range("scene index " + std::to_string(index) + " of " + std::to_string(impl.loadedOrder.size()));
    return impl.Handle(impl.loadedOrder[static_cast<std::size_t>(index)]);
}

Scene Scenes::keptObjectsScene() {
    detail::HostImpl& impl = Impl();
    return impl.Handle(impl.keptScene);
}

CallbackList<Scene, LoadSceneMode>& Scenes::sceneLoaded() { return Impl().sceneLoaded; }
CallbackList<Scene>& Scenes::sceneUnloaded() { return Impl().sceneUnloaded; }
CallbackList<Scene>& Scenes::sceneActivating() { return Impl().sceneActivating; }
CallbackList<Scene>& Scenes::sceneUnloading() { return Impl().sceneUnloading; }
CallbackList<Scene, Scene>& Scenes::activeSceneChanged() { return Impl().activeSceneChanged; }

}  // namespace platform::engine
