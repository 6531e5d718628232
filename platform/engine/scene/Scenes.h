#pragma once
// Scene loading on the current Host. Scenes are documents
// <content>/scenes/<name>.json (see README.md for the format).
//
// Single mode replaces every loaded scene (the kept-objects scene stays):
// the new scene becomes active, the old ones are unloaded (their objects
// destroyed, children first, sceneUnloaded for each), then the new scene's
// objects wake (sceneActivating first, then Awake/OnEnable parents first),
// then sceneLoaded. Additive mode adds the scene beside the others.
//
// LoadScene does all of it at once and throws (SceneDocumentError for a bad
// document; nothing changes then); the Async forms queue it for the end of
// frames (AsyncOperation.h). Objects created by code join the active scene.

#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/scene/Scene.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform::engine {

class SceneObject;

class Scenes {
public:
    // `name`: a relative name without ".." parts (std::invalid_argument otherwise).
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadSceneFromFile(const std::filesystem::path& file, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The scene is named after the file's stem.
    static std::shared_ptr<AsyncOperation> LoadSceneFromFileAsync(const std::filesystem::path& file,
                                                                  LoadSceneMode mode = LoadSceneMode::Single);
    // Fails (done, failed()) for a scene that is not loaded or the last loaded one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    // False for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // The first loaded scene of that name; invalid when none.
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes, in load order (the kept-objects scene not counted).
    static int sceneCount();
    static Scene GetSceneAt(int index);  // std::out_of_range
    // The scene DontDestroyOnLoad moves objects into.
    static Scene keptObjectsScene();

    static CallbackList<Scene, LoadSceneMode>& sceneLoaded();
    static CallbackList<Scene>& sceneUnloaded();
    // Before the loaded scene's objects wake: a scene context injects here.
    static CallbackList<Scene>& sceneActivating();
    // Before an unloaded scene's objects are destroyed (also for each loaded
    // scene when the host shuts down): a scene context disposes here.
    static CallbackList<Scene>& sceneUnloading();
    // (previous active, new active)
    static CallbackList<Scene, Scene>& activeSceneChanged();
};

}  // namespace platform::engine
