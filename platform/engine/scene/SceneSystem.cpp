// Scenes of a Host: records, synchronous and queued loads and unloads, the
// active scene and the kept-objects scene.

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/detail/HostImpl.h"
#include "platform/engine/detail/SceneDocument.h"
#include "platform/log/Debug.h"

#include <algorithm>

namespace platform::engine::detail {

// A handle is the index of its record in scenes, so records keep their slot: unloading clears
// flags and never erases one. Each record is held by unique_ptr, which keeps the returned
// reference valid while later scenes are added.
SceneRecord& HostImpl::NewSceneRecord(std::string name, std::filesystem::path path) {
    auto record = std::make_unique<SceneRecord>();
    record->handle = static_cast<int>(scenes.size());
    record->name = std::move(name);
    record->path = std::move(path);
    scenes.push_back(std::move(record));
    return *scenes.back();
}

// Null for a negative handle, which the rest of the code uses for no scene, and for one past the
// end. Unloaded scenes still have a record, so callers check loaded as well.
SceneRecord* HostImpl::Record(int handle) {
    if (handle < 0 || handle >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(handle)].get();
}

std::filesystem::path HostImpl::SceneFile(std::string_view name) const {
    CheckContentName(name, "scene");
    return app.streamingAssetsPath / "scenes" / (std::string(name) + ".json");
}

// Everything that reads or builds comes before NewSceneRecord, so a document that throws leaves no
// record behind. The new scene has its roots attached but is neither loaded nor live until
// ActivateScene runs. The root pointers point into document, which must outlive BuildObjects.
int HostImpl::BuildScene(const std::filesystem::path& file, const std::string& name) {
    Document document = ReadDocumentFile(file, app.streamingAssetsPath);
    std::vector<const DocumentObject*> roots;
    for (const DocumentObject& root : document.roots) roots.push_back(&root);
    std::vector<std::unique_ptr<SceneObject>> built = BuildObjects(*this, roots, document.source);
    SceneRecord& record = NewSceneRecord(name, file);
    for (auto& tree : built) AttachRoot(std::move(tree), record.handle);
    return record.handle;
}

void HostImpl::ActivateScene(int handle, LoadSceneMode mode) {
    SceneRecord& record = *Record(handle);
    std::vector<int> replaced;
    if (mode == LoadSceneMode::Single) {
        // A copy taken before the new handle is added: UnloadNow erases from loadedOrder while the
        // loop below runs, and the new scene must not be among those replaced.
        replaced = loadedOrder;
        for (int old : replaced) {
            // Every old scene is checked before any state changes, so a refusal here leaves the
            // old scenes loaded and lets the caller discard the new one.
            for (const auto& root : Record(old)->roots) CheckNoHookRunning(*root, "unload");
        }
    }
    // SetActiveScene refuses a scene that is not loaded, so the flag has to be set first.
    record.loaded = true;
    loadedOrder.push_back(handle);
    // The new scene is active before the old ones go, so objects made meanwhile land in it.
    if (mode == LoadSceneMode::Single) SetActiveScene(handle);
    // The new scene is already active, so UnloadNow has no reason to choose another one and
    // activeSceneChanged fires once for the whole replacement.
    for (int old : replaced) UnloadNow(old);

    sceneActivating.Invoke(Handle(handle));
    record.live = true;
    // Waking a root can run hooks that destroy other roots or change the list, so the loop walks
    // weak references and skips those that are gone.
    std::vector<ObjectRef<SceneObject>> roots;
    for (const auto& root : record.roots) roots.emplace_back(root.get());
    for (auto& ref : roots) {
        if (SceneObject* root = ref.Get()) RefreshActivation(*root);
    }
    sceneLoaded.Invoke(Handle(handle), mode);
}

// Does nothing for an unknown, unloaded or kept scene. The hook check precedes the first callback,
// so a refusal happens before listeners hear of the unload. sceneUnloading fires while the objects
// still exist, sceneUnloaded after the last root is gone.
void HostImpl::UnloadNow(int handle) {
    SceneRecord* record = Record(handle);
    if (record == nullptr || !record->loaded || record->kept) return;
    for (const auto& root : record->roots) CheckNoHookRunning(*root, "unload");
    sceneUnloading.Invoke(Handle(handle));
    std::erase(loadedOrder, handle);
    if (activeScene == handle) {
        int previous = activeScene;
        // The scene loaded earliest takes over. With order 3, 5 and 3 active, erasing 3 leaves 5,
        // which becomes active. With none left the handle is -1 and no event fires.
        activeScene = loadedOrder.empty() ? -1 : loadedOrder.front();
        if (activeScene >= 0) activeSceneChanged.Invoke(Handle(previous), Handle(activeScene));
    }
    // Hooks may add roots while others go; repeat until none is left.
    while (!record->roots.empty()) {
        std::vector<ObjectRef<SceneObject>> roots;
        for (const auto& root : record->roots) roots.emplace_back(root.get());
        for (auto& ref : roots) {
            if (SceneObject* root = ref.Get()) DestroyObjectNow(*root);
        }
    }
    // Cleared only after the loop, so the scene counts as loaded while its objects' hooks run.
    record->loaded = false;
    record->live = false;
    sceneUnloaded.Invoke(Handle(handle));
}

// Frees the roots of a scene that was built but not activated. A loaded scene is left alone, so
// error handlers can call this even when activation failed after the scene was marked loaded.
void HostImpl::DiscardBuilt(int handle) {
    SceneRecord* record = Record(handle);
    if (record == nullptr || record->loaded) return;
    while (!record->roots.empty()) {
        // The tree leaves the record before it is freed, so the list never holds a root that is
        // being torn down.
        std::unique_ptr<SceneObject> tree = std::move(record->roots.back());
        record->roots.pop_back();
        tree->_sceneHandle = -1;
        FreeDetached(std::move(tree));
    }
}

Scene HostImpl::LoadNow(const std::filesystem::path& file, std::string name, LoadSceneMode mode) {
    // Outside the try block: if building throws there is no record yet, hence nothing to discard.
    int handle = BuildScene(file, name);
    try {
        ActivateScene(handle, mode);
    } catch (...) {
        DiscardBuilt(handle);  // refused before anything changed
        throw;
    }
    return Handle(handle);
}

// Only stores the request. The file is read later by RunSceneJobs, so a missing or malformed
// document shows up as a failed operation and not as an exception here.
std::shared_ptr<AsyncOperation> HostImpl::QueueLoad(const std::filesystem::path& file, std::string name,
                                                    LoadSceneMode mode) {
    SceneJob job;
    job.kind = SceneJob::Kind::Load;
    job.op = std::make_shared<AsyncOperation>();
    job.file = file;
    job.sceneName = std::move(name);
    job.mode = mode;
    sceneJobs.push_back(job);
    return job.op;
}

// The handle is not checked here, because the scene's state may change before the job's turn.
// RunSceneJobs judges it then.
std::shared_ptr<AsyncOperation> HostImpl::QueueUnload(int handle) {
    SceneJob job;
    job.kind = SceneJob::Kind::Unload;
    job.op = std::make_shared<AsyncOperation>();
    job.handle = handle;
    job.op->SetScene(Handle(handle));
    sceneJobs.push_back(job);
    return job.op;
}

// Advances the job at the head of the queue by one step per call. A load needs at least two calls,
// one to build and one to activate; an unload needs one. Jobs run strictly in order, so a load
// held back by allowSceneActivation also holds up everything queued behind it.
void HostImpl::RunSceneJobs() {
    if (sceneJobs.empty()) return;
    SceneJob& head = sceneJobs.front();
    if (head.kind == SceneJob::Kind::Load && !head.built) {
        // Step 1: read and build (the scene stays unloaded and inactive).
        try {
            head.handle = BuildScene(head.file, head.sceneName);
            head.built = true;
            head.op->SetScene(Handle(head.handle));
            head.op->SetProgress(0.9f);
        } catch (const std::exception& error) {
            // pop_front destroys head, so the operation is kept alive separately in order to be
            // finished afterwards.
            std::shared_ptr<AsyncOperation> op = head.op;
            sceneJobs.pop_front();
            platform::log::Debug::LogError(std::string("Scene load failed: ") + error.what(), "Scenes");
            op->Finish(true, error.what());
        }
        return;
    }
    if (head.kind == SceneJob::Kind::Load && !head.op->allowSceneActivation()) return;

    // Step 2: activate (or unload).
    SceneJob job = std::move(head);
    // The job leaves the queue before any callback runs, so callbacks may queue further jobs
    // without disturbing this one.
    sceneJobs.pop_front();
    std::string failure;
    try {
        if (job.kind == SceneJob::Kind::Load) {
            try {
                ActivateScene(job.handle, job.mode);
            } catch (...) {
                DiscardBuilt(job.handle);
                throw;
            }
        } else {
            SceneRecord* record = Record(job.handle);
            if (record == nullptr || !record->loaded || record->kept) {
                // An expected refusal is recorded as text and joins caught exceptions in the
                // shared failure path below.
                failure = "the scene is not loaded";
            } else if (loadedOrder.size() <= 1) {
                failure = "cannot unload the last loaded scene \"" + record->name + "\"";
            } else {
                UnloadNow(job.handle);
            }
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        platform::log::Debug::LogError("Scene operation failed: " + failure, "Scenes");
        job.op->Finish(true, failure);
    } else {
        job.op->SetProgress(1.0f);
        job.op->Finish(false, {});
    }
}

// Choosing the scene that is already active succeeds without an event. The previous handle passed
// to listeners may be -1 when no scene was active.
bool HostImpl::SetActiveScene(int handle) {
    SceneRecord* record = Record(handle);
    if (record == nullptr || !record->loaded || record->kept) return false;
    if (activeScene == handle) return true;
    int previous = activeScene;
    activeScene = handle;
    activeSceneChanged.Invoke(Handle(previous), Handle(handle));
    return true;
}

void HostImpl::MoveToKeptScene(SceneObject& root) {
    if (root._sceneHandle == keptScene) return;
    // Tested before Detach, so a refused object stays where it was.
    if (root._destroying) throw EngineException("DontDestroyOnLoad: '" + root.name() + "' is being destroyed");
    // Ownership passes through owned while the object itself stays at the same address, so root is
    // still valid for RefreshActivation.
    std::unique_ptr<SceneObject> owned = Detach(root);
    AttachRoot(std::move(owned), keptScene);
    RefreshActivation(root);
}

void HostImpl::DestroyAllScenes() {
    shuttingDown = true;
    sceneJobs.clear();
    // Works on a copy because callbacks can alter loadedOrder. The kept scene goes last, so its
    // objects outlive those of the loaded scenes, and it gets no sceneUnloading event.
    std::vector<int> order = loadedOrder;
    order.push_back(keptScene);
    for (int handle : order) {
        SceneRecord* record = Record(handle);
        if (record != nullptr && handle != keptScene) sceneUnloading.Invoke(Handle(handle));
        while (record != nullptr && !record->roots.empty()) {
            std::vector<ObjectRef<SceneObject>> roots;
            for (const auto& root : record->roots) roots.emplace_back(root.get());
            for (auto& ref : roots) {
                if (SceneObject* root = ref.Get()) {
                    try {
                        DestroyObjectNow(*root);
                    } catch (const std::exception& error) {
                        platform::log::Debug::LogException(error, root->name());
                        // The failing root is taken out by force. If it stayed in the record, the
                        // enclosing while loop would meet it again and might never end.
                        FreeDetached(Detach(*root));
                    }
                }
            }
        }
        if (record != nullptr) record->loaded = record->live = false;
    }
    // Scenes built but never activated (a held load), and anything made during the teardown.
    for (auto& record : scenes) {
        // DiscardBuilt skips loaded scenes, so the flag is cleared first.
        record->loaded = false;
        DiscardBuilt(record->handle);
    }
    loadedOrder.clear();
}

}  // namespace platform::engine::detail
