#pragma once
// Engine-internal: the state of a Host and the scene-graph machinery shared
// by the engine's sources. Not for game code.

#include "platform/engine/host/ApplicationInfo.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/host/Clock.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/host/FramePhase.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/engine/render/SpriteAtlas.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::engine {
class Collider2D;
class Camera;
}  // namespace platform::engine

namespace platform::engine::detail {

struct SceneRecord {
    int handle = -1;
    std::string name;
    std::filesystem::path path;
    bool loaded = false;  // in the loaded list (or the kept-objects scene)
    bool live = false;    // its roots may be active (false while it is being activated)
    bool kept = false;    // the kept-objects scene
    std::vector<std::unique_ptr<SceneObject>> roots;
};

struct SceneJob {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::shared_ptr<AsyncOperation> op;
    std::filesystem::path file;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool built = false;
    int handle = -1;  // the built (not yet loaded) scene, or the scene to unload
};

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
};

struct HostImpl {
    HostImpl(Host& self, HostOptions options);
    ~HostImpl();

    Host& self;
    // The walk orders of RefreshActivation kept for reuse (hooks may switch
    // other objects, so one walk may run inside another: one buffer each).
    // Declared before the scenes, so it outlives their teardown.
    std::vector<std::vector<ObjectRef<SceneObject>>> spareActivationOrders;
    std::shared_ptr<IClock> clock;
    double clockStart = 0.0;
    TimeState time;
    int screenWidth = 1920;
    int screenHeight = 1080;
    float screenDpi = 160.0f;
    // The part of the screen clear of notches and gesture bars; unset: all of it.
    std::optional<Rect> safeArea;
    int sleepTimeout = -2;  // SleepTimeout::SystemSetting
    CallbackList<const std::string&, std::function<void(std::shared_ptr<const SpriteAtlas>)>> atlasRequested{"atlasRequested"};
    ApplicationInfo app;
    InputDevice input;
    platform::dispatch::MainThreadDispatcher dispatcher;
    ComponentRegistry registry;
    std::array<std::unique_ptr<CallbackList<>>, kFramePhaseCount> phaseHandlers;
    // Bit i: phase i's list may hold handlers (set on add, cleared when its
    // run finds the list empty), so an empty phase costs one bit test.
    std::uint32_t phaseHandlerMask = 0;
    bool inStep = false;
    FramePhase phase = FramePhase::Dispatch;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool shuttingDown = false;
    // The app-quitting listeners of objects that are not behaviours, by id
    // (ids are unique across hosts).
    std::vector<std::pair<std::uint64_t, std::function<void()>>> quittingListeners;
    std::array<std::string, 32> layerNames;

    // Scenes. `scenes` keeps a record of every scene ever made (index = handle).
    std::vector<std::unique_ptr<SceneRecord>> scenes;
    std::vector<int> loadedOrder;  // loaded scenes in load order, the kept-objects scene excluded
    int activeScene = -1;
    int keptScene = -1;
    CallbackList<Scene, LoadSceneMode> sceneLoaded{"sceneLoaded"};
    CallbackList<Scene> sceneUnloaded{"sceneUnloaded"};
    CallbackList<Scene> sceneActivating{"sceneActivating"};
    CallbackList<Scene> sceneUnloading{"sceneUnloading"};
    CallbackList<Scene, Scene> activeSceneChanged{"activeSceneChanged"};
    std::deque<SceneJob> sceneJobs;

    // Behaviours in creation order; null holes until the next compaction.
    std::vector<Behaviour*> behaviours;
    std::size_t behaviourHoles = 0;
    int walkDepth = 0;
    // The behaviours the update walks call (started, enabled, not being
    // destroyed, the hook not the empty default), in creation order, each
    // with its creation-order index. They are brought up to date from the
    // behaviours noted as changed since (NoteUpdateListChange), merged in
    // by index, rather than by walking every behaviour: pooled objects
    // switch on and off every frame among tens of thousands that do not.
    // A behaviour freed while listed leaves a hole (null) until then.
    struct UpdateEntry {
        std::size_t index;
        Behaviour* behaviour;
    };
    std::vector<UpdateEntry> updateList;
    std::vector<UpdateEntry> lateUpdateList;
    std::vector<UpdateEntry> updateListScratch;
    std::vector<Behaviour*> updateListChanges;  // null where a noted behaviour was freed
    std::vector<Behaviour*> updateListChangeScratch;
    // The lists must be built from all behaviours: at first, after a
    // compaction renumbered them, or after more changes than a walk costs.
    bool updateListsStale = true;
    bool updateListHoles = false;
    std::vector<ObjectRef<Behaviour>> pendingStart;
    std::vector<ObjectRef<Behaviour>> startScratch;
    std::vector<Collider2D*> colliders;
    std::vector<Camera*> cameras;
    std::vector<ObjectId> pendingDestroy;
    std::vector<ObjectId> destroyScratch;

    // --- frame (Host.cpp) ---
    void RunPhaseHandlers(FramePhase phase) {
        if ((phaseHandlerMask >> static_cast<int>(phase)) & 1u) RunPhaseHandlersListed(phase);
    }
    void RunPhaseHandlersListed(FramePhase phase);
    // Whether a frame would call nothing: no handler, queued action, input,
    // start, update, destroy, scene job or compaction is waiting.
    bool FrameIsIdle() const;
    void RunStarts();
    void RunUpdates(bool late);
    void RebuildUpdateLists();
    bool UpdateListsStand() const { return !updateListsStale && !updateListHoles && updateListChanges.empty(); }
    // Whether the behaviour belongs in the update (late: late update) list now.
    static bool Listed(const Behaviour& behaviour, bool late) {
        return !behaviour._destroying && behaviour._started && behaviour._onEnableCalled &&
               !(late ? behaviour._emptyLateUpdate : behaviour._emptyUpdate);
    }
    // Called whenever what Listed reads changes for the behaviour.
    void NoteUpdateListChange(Behaviour& behaviour);
    // A behaviour about to be freed leaves the lists and the change list.
    void ForgetListed(Behaviour& behaviour);
    void ClearUpdateListChanges();
    void MergeUpdateListChanges(std::vector<UpdateEntry>& list, const std::vector<Behaviour*>& changed, bool late);
    // The creation-order walk of RunUpdates from `from` up to `end`, checking each behaviour.
    void RunUpdatesChecked(bool late, std::size_t from, std::size_t end);
    void CompactBehaviours();
    static void CallQuit(Behaviour& behaviour) { behaviour.OnApplicationQuit(); }
    template <class F>
    void ForEachActiveBehaviour(F&& f);

    // --- life cycle (Lifecycle.cpp) ---
    // Calls a hook of `component`, logging an exception with the object's name.
    template <class F>
    void CallHook(Component& component, F&& hook);
    // The objects whose hooks are running, innermost last (a stack kept here
    // rather than a count in each object, which every update would write).
    std::vector<SceneObject*> hookObjects;
    bool HookRunning(const SceneObject& object) const;
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    // Brings each component's awake/enabled state in line with its object.
    void SyncComponents(SceneObject& object);
    void SyncComponent(Component& component);
    // Recomputes activeInHierarchy below `top` and runs the hooks of the change.
    void RefreshActivation(SceneObject& top);
    void QueueDestroy(Object& object);
    void RunPendingDestroys();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    // Frees a tree that never joined a scene (no hooks ran).
    void FreeDetached(std::unique_ptr<SceneObject> tree);
    void ForgetTree(SceneObject& object);
    // Throws EngineException when a hook of an object in the tree is running.
    void CheckNoHookRunning(const SceneObject& top, std::string_view action) const;

    // --- hierarchy (SceneObject.cpp) ---
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void AttachRoot(std::unique_ptr<SceneObject> object, int sceneHandle);
    void AttachChild(std::unique_ptr<SceneObject> object, SceneObject& parent);
    std::unique_ptr<SceneObject> NewObject(std::string name);
    std::unique_ptr<SceneObject> CloneTree(const SceneObject& original);
    // Joins a detached tree under `parent` or as a root of the active scene and activates it.
    SceneObject& Place(std::unique_ptr<SceneObject> tree, SceneObject* parent, Activation activation,
                       const Vector3* worldPosition = nullptr);

    // --- scenes (SceneSystem.cpp) ---
    SceneRecord& NewSceneRecord(std::string name, std::filesystem::path path);
    SceneRecord* Record(int handle);
    Scene Handle(int handle) { return SceneAccess::Make(&self, handle); }
    std::filesystem::path SceneFile(std::string_view name) const;
    Scene LoadNow(const std::filesystem::path& file, std::string name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueLoad(const std::filesystem::path& file, std::string name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueUnload(int handle);
    int BuildScene(const std::filesystem::path& file, const std::string& name);
    void ActivateScene(int handle, LoadSceneMode mode);
    void UnloadNow(int handle);
    // Frees the objects of a scene that was built but not loaded (no hooks ran).
    void DiscardBuilt(int handle);
    void RunSceneJobs();
    bool SetActiveScene(int handle);
    void MoveToKeptScene(SceneObject& root);
    void DestroyAllScenes();
};

template <class F>
void HostImpl::CallHook(Component& component, F&& hook) {
    SceneObject& object = *component._gameObject;
    hookObjects.push_back(&object);
    try {
        hook();
    } catch (const std::exception& error) {
        platform::log::Debug::LogException(error, object.name());
    } catch (...) {
        platform::log::Debug::LogException(std::current_exception(), object.name());
    }
    hookObjects.pop_back();
}

inline bool HostImpl::HookRunning(const SceneObject& object) const {
    for (const SceneObject* running : hookObjects) {
        if (running == &object) return true;
    }
    return false;
}

template <class F>
void HostImpl::ForEachActiveBehaviour(F&& f) {
    ++walkDepth;
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour == nullptr) continue;
        SceneObject* object = behaviour->_gameObject;
        if (object == nullptr || !object->_activeInHierarchy || behaviour->_destroying) continue;
        f(*behaviour);
    }
    --walkDepth;
}

inline HostImpl& ImplOf(Host& host) { return host.Internal(); }

}  // namespace platform::engine::detail
