/*
 * Checks when sceneUnloading fires: before the scene's objects are destroyed on a single load, and
 * once for each loaded scene when a Host is destroyed. The fixture writes two scenes with one
 * object each, and handlers and probes write into one shared journal, so its order is the order of
 * events.
 */
#include "EngineTestSupport.h"

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace platform::engine;
using engine_test::EngineTest;
using ::testing::ElementsAre;

namespace {

class SceneUnloadingTest : public EngineTest {
protected:
    SceneUnloadingTest() {
        host().Application().streamingAssetsPath = dataPath() / "content";
        std::filesystem::create_directories(dataPath() / "content" / "scenes");
        std::ofstream(dataPath() / "content" / "scenes" / "a.json") << R"({"objects": [{"name": "A"}]})";
        std::ofstream(dataPath() / "content" / "scenes" / "b.json") << R"({"objects": [{"name": "B"}]})";
    }
};

// A scene context disposes in sceneUnloading, so its objects must still live then.
TEST_F(SceneUnloadingTest, FiresBeforeTheScenesObjectsAreDestroyed) {
    Scene a = Scenes::LoadScene("a");
    SceneObject& root = *a.GetRootGameObjects()[0];
    AddProbe(root, "A");
    // Turns null once the object is destroyed, so the handler can tell whether it still lives.
    ObjectRef<SceneObject> ref(&root);
    auto unloading = Scenes::sceneUnloading().Add([&](Scene scene) {
        journal.push_back("unloading " + scene.name() + (ref.Get() != nullptr ? " alive" : " gone"));
    });
    auto unloaded = Scenes::sceneUnloaded().Add([&](Scene scene) { journal.push_back("unloaded " + scene.name()); });
    journal.clear();

    Scenes::LoadScene("b");
    EXPECT_THAT(journal, ElementsAre("unloading a alive", "A.OnDisable", "A.OnDestroy", "unloaded a"));
}

TEST_F(SceneUnloadingTest, FiresForEachLoadedSceneWhenTheHostShutsDown) {
    {
        // The inner block ends the Host's life before the journal is checked, because the events
        // come from its shutdown.
        HostOptions options;
        options.contentPath = dataPath() / "content";
        Host own(options);
        Scenes::LoadScene("a");
        Scenes::LoadScene("b", LoadSceneMode::Additive);
        SceneObject& kept = SceneObject::Create("Kept");
        Object::DontDestroyOnLoad(&kept);
        auto unloading = Scenes::sceneUnloading().Add([&](Scene scene) { journal.push_back(scene.name()); });
        // The handle is declared after the host and so would be destroyed first, ending the
        // subscription before the shutdown could report anything.
        unloading.Release();  // lives as long as the host's list
    }
    // The kept-objects scene is never unloaded.
    EXPECT_THAT(journal, ElementsAre("a", "b"));
}

}  // namespace
