/*
 * Writes small JSON scenes and prefabs into a content directory of the test's own, loads them
 * through Scenes and Template, and checks the resulting object tree, the order of hooks and scene
 * events, and the error texts. Recorder components append "label.hook" lines to the fixture's
 * journal, which they reach through a global pointer that the fixture sets on construction and
 * clears on destruction. Pointer components show how a path in a document becomes an object
 * reference. The failure tests also check that the scene loaded before is still active and that no
 * hook ran.
 */
#include "EngineTestSupport.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace platform::engine;
using engine_test::EngineTest;
using engine_test::Journal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Records its designer field and its hooks into the journal given by the test.
Journal* g_journal = nullptr;

// The label comes from the document, so an entry such as "F.OnDestroy" also shows that the fields
// were read before the hook ran.
class Recorder : public Behaviour {
public:
    std::string label;
    int count = 0;
    void ReadFields(const nlohmann::json& fields) override {
        ReadField(fields, "label", label);
        ReadField(fields, "count", count);
    }
    void Awake() override { Write("Awake"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    // The null check covers hooks that run when no fixture is alive to receive them, since
    // g_journal is then null.
    void Write(const char* hook) {
        if (g_journal != nullptr) g_journal->push_back(label + "." + hook);
    }
};

// Points at another object of its document by a scene path.
class Pointer : public Behaviour {
public:
    ObjectRef<SceneObject> target;
    // The field is described to a visitor rather than read from JSON here, so a path string such
    // as "Panel/Label" in the document ends up as a reference to the object itself.
    void DescribeFields(FieldVisitor& fields) override { fields.Field("target", target); }
};

class SceneLoadTest : public EngineTest {
protected:
    SceneLoadTest() {
        g_journal = &journal;
        // The registered names are what a document writes under "type". A name that is not
        // registered fails the load with "unknown component type".
        host().Components().Register<Recorder>("Recorder");
        host().Components().Register<Pointer>("Pointer");
        // Scenes are looked up below this path: LoadScene("level") reads
        // content/scenes/level.json, and Template::Load("tree") reads content/prefabs/tree.json.
        host().Application().streamingAssetsPath = dataPath() / "content";
        // An output file stream does not create directories, so both must exist before the first
        // Write.
        std::filesystem::create_directories(dataPath() / "content" / "scenes");
        std::filesystem::create_directories(dataPath() / "content" / "prefabs");
    }
    // This runs before the base fixture is torn down, so a hook fired during that teardown finds
    // null and not a journal that may be gone.
    ~SceneLoadTest() override { g_journal = nullptr; }

    // The path is relative to the content directory, and an existing file is overwritten. The
    // stream is a temporary that closes at the end of the statement, so the text is on disk before
    // a following load reads it.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dataPath() / "content" / relative) << text;
    }
    // A scene with one root holding a Recorder labelled `label`.
    void WriteScene(const std::string& name, const std::string& label) {
        // The label serves as both the object's name and the Recorder's label, and it is pasted in
        // without escaping, so it must not hold quotes or backslashes. WriteScene("first", "F")
        // gives a root named F whose hooks are recorded as "F.Awake" and "F.OnDestroy".
        Write("scenes/" + name + ".json", R"({"objects": [{"name": ")" + label +
                                              R"(", "components": [{"type": "Recorder", "label": ")" + label +
                                              R"("}]}]})");
    }
};

TEST_F(SceneLoadTest, DocumentBuildsObjectsComponentsAndTransforms) {
    // Vectors are written in both accepted forms here, as an array for the position and as an
    // object with named axes for the scale.
    Write("scenes/level.json", R"({"objects": [
        {"name": "Map", "tag": "Ground", "layer": "UI", "static": true,
         "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": {"x": 2, "y": 2}},
         "components": [{"type": "SpriteRenderer", "sprite": "grass", "color": [1, 0, 0], "sortingOrder": 4}],
         "children": [{"name": "Hidden", "active": false,
                       "components": [{"type": "Recorder", "label": "H", "enabled": false}]}]}]})");
    Scene scene = Scenes::LoadScene("level");

    // This has to be an ASSERT, because the next line indexes the first root.
    ASSERT_EQ(scene.rootCount(), 1);
    SceneObject& map = *scene.GetRootGameObjects()[0];
    EXPECT_EQ(map.tag(), "Ground");
    // The document names the layer "UI", and the object reports it as the number 5.
    EXPECT_EQ(map.layer(), 5);
    EXPECT_TRUE(map.isStatic());
    EXPECT_EQ(map.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(map.transform().localEulerAngles(), Vector3(0, 0, 90));
    // The scale gives only x and y, and the missing z becomes 1, not 0.
    EXPECT_EQ(map.transform().localScale(), Vector3(2, 2, 1));
    auto* sprite = map.GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite(), "grass");
    // Three colour components are enough: the missing alpha is filled in so that the result equals
    // Color::red().
    EXPECT_EQ(sprite->color(), Color::red());
    EXPECT_EQ(sprite->sortingOrder(), 4);
    // The path is relative to map, and the search finds the child although it is inactive.
    SceneObject* hidden = map.Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->GetComponent<Recorder>()->label, "H");
    EXPECT_FALSE(hidden->GetComponent<Recorder>()->enabled());
    EXPECT_EQ(scene.name(), "level");
    EXPECT_EQ(Scenes::GetActiveScene(), scene);
}

TEST_F(SceneLoadTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
    WriteScene("first", "F");
    WriteScene("second", "S");
    Scenes::LoadScene("first");
    // Objects made from code join the active scene, here "first", so without DontDestroyOnLoad
    // they go when it is replaced.
    SceneObject& kept = SceneObject::Create("kept");
    Object::DontDestroyOnLoad(&kept);
    SceneObject& lost = SceneObject::Create("lost");
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&kept);
    // The child has a parent, and the request is refused for it. It still survives the load below,
    // because it hangs under the kept root.
    EXPECT_THROW(Object::DontDestroyOnLoad(&child), EngineException);
    // ObjectRef answers null once its object is destroyed, so the checks after the load go through
    // these and not through the C++ reference to lost, which dangles by then.
    ObjectRef<SceneObject> keptRef(kept), lostRef(lost), childRef(child);
    Journal events;
    // The three results are held in locals so that the subscriptions stay in force during the load
    // below.
    auto unloaded = Scenes::sceneUnloaded().Add([&](Scene s) { events.push_back("unloaded " + s.name()); });
    auto activating = Scenes::sceneActivating().Add([&](Scene s) { events.push_back("activating " + s.name()); });
    auto loaded = Scenes::sceneLoaded().Add([&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
    // Drops "F.Awake" from the first load, leaving just what the replacement causes.
    journal.clear();

    Scenes::LoadScene("second");

    // The old scene's objects are destroyed before the new scene's wake, so the two sets of hooks
    // do not overlap.
    EXPECT_THAT(journal, ElementsAre("F.OnDestroy", "S.Awake"));
    EXPECT_THAT(events, ElementsAre("unloaded first", "activating second", "loaded second"));
    EXPECT_NE(keptRef.Get(), nullptr);
    EXPECT_NE(childRef.Get(), nullptr);
    EXPECT_EQ(lostRef.Get(), nullptr);
    EXPECT_EQ(kept.scene(), Scenes::keptObjectsScene());
    // The scene holding the kept objects is not counted, so replacing one scene with another
    // leaves a count of 1.
    EXPECT_EQ(Scenes::sceneCount(), 1);
    EXPECT_EQ(Scenes::GetActiveScene().name(), "second");
}

TEST_F(SceneLoadTest, AdditiveLoadAddsAndUnloadRemovesAtTheEndOfFrame) {
    WriteScene("base", "B");
    WriteScene("extra", "E");
    Scene base = Scenes::LoadScene("base");
    Scene extra = Scenes::LoadScene("extra", LoadSceneMode::Additive);
    EXPECT_EQ(Scenes::sceneCount(), 2);
    // An additive load leaves the active scene as it was; it has to be switched explicitly.
    EXPECT_EQ(Scenes::GetActiveScene(), base);
    EXPECT_TRUE(Scenes::SetActiveScene(extra));
    // New objects go to the scene that is active at that moment, so this one lands in extra and
    // not in base.
    EXPECT_EQ(SceneObject::Create("made").scene(), extra);

    auto op = Scenes::UnloadSceneAsync(extra);
    // The unload is only requested by the call. It happens during the next step, which is why the
    // operation is still open here.
    EXPECT_FALSE(op->isDone());
    Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    // The Scene value can still be asked after its scene is gone: it reports not loaded, and
    // SetActiveScene returns false for it.
    EXPECT_FALSE(extra.isLoaded());
    // Unloading the active scene hands the active role back to the one that remains.
    EXPECT_EQ(Scenes::GetActiveScene(), base);
    EXPECT_FALSE(Scenes::SetActiveScene(extra));

    // Base is now the last loaded scene, and unloading it is refused. The refusal shows up as a
    // failed operation after the step, not as an exception from the call.
    auto last = Scenes::UnloadSceneAsync(base);
    Step(1);
    EXPECT_TRUE(last->failed());
    EXPECT_TRUE(base.isLoaded());
}

TEST_F(SceneLoadTest, AsyncLoadReportsProgressAndCanBeHeldBeforeActivation) {
    WriteScene("menu", "M");
    auto op = Scenes::LoadSceneAsync("menu");
    // Activation is held before the first step, so the load has no chance to finish on its own.
    op->SetAllowSceneActivation(false);
    int completions = 0;
    op->OnCompleted([&completions](AsyncOperation&) { ++completions; });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    Step(3);
    // A held load stops at 0.9. The last tenth stands for the activation, so three steps bring it
    // no further.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(journal.empty());  // built but asleep
    EXPECT_NE(Scenes::GetActiveScene().name(), "menu");

    // Once released, a single step wakes the objects, makes the scene active and completes the
    // operation.
    op->SetAllowSceneActivation(true);
    Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    // The callback runs once for the operation, not once per step.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(journal, ElementsAre("M.Awake"));
    EXPECT_EQ(Scenes::GetActiveScene().name(), "menu");
    EXPECT_EQ(op->scene().name(), "menu");
}

TEST_F(SceneLoadTest, SingleLoadFromAHookOfTheReplacedSceneIsRefusedAndChangesNothing) {
    WriteScene("first", "F");
    WriteScene("second", "S");
    Scene first = Scenes::LoadScene("first");
    engine_test::Probe& probe = AddProbe(*first.GetRootGameObjects()[0], "P");
    // The probe sits on the root object F of the scene that the load would destroy, so the object
    // whose hook is running would go away beneath it.
    probe.onUpdate = [](engine_test::Probe&) { Scenes::LoadScene("second"); };
    journal.clear();
    Step(1);
    // The error raised inside the hook does not escape from Step; it arrives as one log entry. The
    // ASSERT guards the index on the next line.
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_THAT(logs()[0].message, HasSubstr("while a hook of 'F' is running"));
    EXPECT_EQ(Scenes::GetActiveScene(), first);
    EXPECT_EQ(Scenes::sceneCount(), 1);
    // The journal was cleared after the first load, so an Awake here could only mean that part of
    // the second scene had been woken.
    EXPECT_EQ(Only(".Awake").size(), 0u);

    // Removes the hook, which would otherwise try the refused load again on the coming steps.
    probe.onUpdate = nullptr;
    auto op = Scenes::LoadSceneAsync("second");  // the deferred form is the way from a hook
    Step(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Scenes::GetActiveScene().name(), "second");
}

TEST_F(SceneLoadTest, RepositoryEmptySceneLoads) {
    // Points the lookup at the repository's own content in place of the fixture's directory, so
    // this test depends on a real "empty" scene being there. A scene without root objects counts
    // as loaded.
    host().Application().streamingAssetsPath = test_support::ContentDir();
    Scene empty = Scenes::LoadScene("empty");
    EXPECT_TRUE(empty.isLoaded());
    EXPECT_EQ(empty.rootCount(), 0);
}

// One broken scene document and a piece of the error text it must produce.
struct BadDocument {
    const char* text;
    const char* expected;  // part of the message
};

class SceneDocumentErrors : public SceneLoadTest, public ::testing::WithParamInterface<BadDocument> {};

// Runs once for each BadDocument. A good scene is loaded first so that there is something a
// half-finished load could disturb.
TEST_P(SceneDocumentErrors, NameTheFileAndTheProblemAndChangeNothing) {
    WriteScene("good", "G");
    Scene good = Scenes::LoadScene("good");
    Write("scenes/bad.json", GetParam().text);
    journal.clear();
    try {
        Scenes::LoadScene("bad");
        // FAIL returns from the test, so the checks after the catch run only when the expected
        // error came. An exception of another type is not caught here and fails the test as well.
        FAIL() << "no error";
    } catch (const SceneDocumentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("bad.json"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().expected));
    }
    EXPECT_TRUE(journal.empty());  // nothing built woke, nothing old went
    EXPECT_EQ(Scenes::GetActiveScene(), good);
    EXPECT_EQ(good.rootCount(), 1);
}

// The expected texts show how a problem is located: "A/B" is the path of a nested object, followed
// by the component and the field. The number cases differ by where the value stops fitting. 1e999
// is too large even for a double, so the JSON itself is refused; 1e300 is a valid double but
// beyond the float range of a scale; 2.7 is not whole; and 1e70 is whole but too large for an int.
INSTANTIATE_TEST_SUITE_P(
    Documents, SceneDocumentErrors,
    ::testing::Values(
        BadDocument{"{\"objects\": [", "malformed JSON"},
        BadDocument{"[]", "\"objects\""},
        BadDocument{R"({"objects": [{"active": true}]})", "\"name\""},
        BadDocument{R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                    "object \"A/B\", component \"Nope\": unknown component type"},
        BadDocument{R"({"objects": [{"name": "A", "layer": 40}]})", "field \"layer\""},
        BadDocument{R"({"objects": [{"name": "A", "layer": "NoLayer"}]})", "unknown layer \"NoLayer\""},
        BadDocument{R"({"objects": [{"name": "A", "transform": {"position": [1]}}]})", "transform.position"},
        BadDocument{R"({"objects": [{"name": "A", "childern": []}]})", "field \"childern\": unknown field"},
        BadDocument{R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": 5}]}]})",
                    "component \"Recorder\": field \"label\""},
        BadDocument{R"({"objects": [{"name": "A", "transform": {"position": [1e999, 0]}}]})", "malformed JSON"},
        BadDocument{R"({"objects": [{"name": "A", "transform": {"scale": {"x": 1e300}}}]})",
                    "transform.scale\": 1e+300 is out of range"},
        BadDocument{R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": 2.7}]}]})",
                    "field \"count\": expected a whole number, found 2.7"},
        BadDocument{R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": 1e70}]}]})",
                    "field \"count\": 1e+70 is out of range"}));

TEST_F(SceneLoadTest, MissingSceneFailsClearlySyncAndAsync) {
    EXPECT_THROW(Scenes::LoadScene("absent"), SceneDocumentError);
    // A name that climbs out of the scenes directory is rejected as a bad argument, which is a
    // different error type from a document that does not exist.
    EXPECT_THROW(Scenes::LoadScene("../escape"), std::invalid_argument);
    // The asynchronous form does not throw for the missing file. After a step the operation is
    // both done and failed, carries the message, and an error has been logged.
    auto op = Scenes::LoadSceneAsync("absent");
    Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_THAT(op->error(), HasSubstr("absent.json"));
    ASSERT_FALSE(logs().empty());
    EXPECT_EQ(logs().back().type, platform::log::LogType::Error);
}

TEST_F(SceneLoadTest, TemplatesInstantiateAtAPositionUnderAParent) {
    Write("prefabs/tree.json", R"({"objects": [{"name": "Tree", "transform": {"position": [0, 0, 1]},
        "components": [{"type": "Recorder", "label": "T"}], "children": [{"name": "Leaves"}]}]})");
    Template tree = Template::Load("tree");
    SceneObject& parent = SceneObject::Create("forest");
    // The parent is moved away from the origin so that world and local positions of the instances
    // differ.
    parent.transform().SetLocalPosition({10, 0, 0});

    // The position given is a world position: with the parent at x = 10 the instance still ends at
    // (12, 3, 0).
    SceneObject& first = Object::Instantiate(tree, &parent, Vector3(12, 3, 0));
    // Without a position the root keeps the local one from its document, (0, 0, 1) below the
    // parent.
    SceneObject& second = Object::Instantiate(tree, &parent);

    EXPECT_EQ(first.name(), "Tree(Clone)");
    EXPECT_EQ(first.parent(), &parent);
    EXPECT_EQ(first.transform().position(), Vector3(12, 3, 0));
    EXPECT_EQ(second.transform().localPosition(), Vector3(0, 0, 1));
    EXPECT_NE(first.Find("Leaves"), nullptr);
    EXPECT_THAT(journal, ElementsAre("T.Awake", "T.Awake"));

    // An instance made inactive does not wake yet, so the journal stays at two entries and the
    // caller can set the object up first.
    SceneObject& held = Object::Instantiate(tree, nullptr, Activation::Inactive);
    EXPECT_FALSE(held.activeSelf());
    EXPECT_EQ(journal.size(), 2u);
    // Restores the flag the template's document asks for. Here that is active, so the delayed
    // Awake arrives as the third entry.
    held.SetActive(tree.rootActive());
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(SceneLoadTest, TemplatesNestUnderTheirEntrysNameWithTheirOwnReferences) {
    // The panel's pointer is a path of the panel's own document; the window's
    // pointer reaches into the panel once both are built.
    Write("prefabs/panel.json", R"({"objects": [{"name": "Panel", "active": false,
        "components": [{"type": "Pointer", "target": "Panel/Label"}],
        "children": [{"name": "Label", "components": [{"type": "Recorder", "label": "L"}]}]}]})");
    // Both children are built from the same panel, whose root is inactive. Chat overrides that
    // with its own "active", while Spare says nothing and stays inactive.
    Write("prefabs/window.json", R"({"objects": [{"name": "Window",
        "components": [{"type": "Pointer", "target": "Window/Slot/Chat/Label"}],
        "children": [{"name": "Slot", "children": [{"name": "Chat", "template": "panel", "active": true},
                                                   {"name": "Spare", "template": "panel"}]}]}]})");

    SceneObject& window = Object::Instantiate(Template::Load("window"), nullptr);

    SceneObject* chat = window.Find("Slot/Chat");
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->activeSelf());
    EXPECT_FALSE(window.Find("Slot/Spare")->activeSelf());  // the template's own flag
    // The panel's document wrote "Panel/Label", yet its root is named Chat here. The path is
    // resolved within the panel's own document, so renaming the root does not break it.
    EXPECT_EQ(chat->GetComponent<Pointer>()->target.Get(), chat->Find("Label"));
    EXPECT_EQ(window.GetComponent<Pointer>()->target.Get(), chat->Find("Label"));
    // Each instance points at its own label, not at the one in Chat.
    EXPECT_EQ(window.Find("Slot/Spare")->GetComponent<Pointer>()->target.Get(), window.Find("Slot/Spare/Label"));
    EXPECT_THAT(journal, ElementsAre("L.Awake"));  // the inactive spare's label sleeps
}

TEST_F(SceneLoadTest, NestedTemplateErrorsNameTheEntry) {
    Write("prefabs/self.json", R"({"objects": [{"name": "Self", "children": [{"name": "Again", "template": "self"}]}]})");
    Write("prefabs/extra.json", R"({"objects": [{"name": "A", "children": [{"name": "B", "template": "self",
        "children": []}]}]})");
    Write("prefabs/absent.json", R"({"objects": [{"name": "A", "children": [{"name": "B", "template": "nope"}]}]})");
    // The document contains itself, so building it would never end; a limit on the nesting depth
    // turns that into an error.
    EXPECT_THAT([] { Object::Instantiate(Template::Load("self"), nullptr); },
                ::testing::ThrowsMessage<SceneDocumentError>(HasSubstr("nest deeper than")));
    // Load alone must throw here. In the cases before and after, Load and Instantiate share one
    // lambda, so either of them may raise the error.
    EXPECT_THAT([] { Template::Load("extra"); }, ::testing::ThrowsMessage<SceneDocumentError>(
                                                    HasSubstr("takes only \"name\" and \"active\"")));
    // The message names the nested file that could not be found, not the document that refers to
    // it.
    EXPECT_THAT([] { Object::Instantiate(Template::Load("absent"), nullptr); },
                ::testing::ThrowsMessage<SceneDocumentError>(HasSubstr("nope.json")));
}

// Instantiate gives back a single object, so a template with no root or with two is refused when
// it is parsed. The second argument of Parse only labels the source, as no file is involved.
TEST_F(SceneLoadTest, TemplateNeedsExactlyOneRoot) {
    EXPECT_THROW(Template::Parse(R"({"objects": []})", "inline"), SceneDocumentError);
    EXPECT_THROW(Template::Parse(R"({"objects": [{"name": "a"}, {"name": "b"}]})", "inline"), SceneDocumentError);
    EXPECT_THROW(Template::Load("missing"), SceneDocumentError);
}

}  // namespace
