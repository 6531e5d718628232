/*
 * Pins down when destruction happens and in which order its hooks run. Destroy marks an object or
 * component and leaves it usable until the end of the frame, after the EndOfFrame handlers;
 * DestroyImmediate acts within the call. The tests drive frames with Step, read the hook order
 * from the journal that Probe writes, and use ObjectRef to see whether a target still exists.
 * Requests made from inside hooks are covered too: some are put off to the next frame, others are
 * refused with an error that names the object.
 */
#include "EngineTestSupport.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace platform::engine;
using engine_test::EngineTest;
using engine_test::Probe;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class DestroyTest : public EngineTest {};

TEST_F(DestroyTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoThen) {
    SceneObject& object = SceneObject::Create("doomed");
    Probe& probe = AddProbe(object, "P");
    ObjectRef<SceneObject> objectRef(object);
    ObjectRef<Probe> probeRef(probe);
    // Asks for its own object's destruction from inside Update, which is allowed because the
    // deferred form lets the hook finish first.
    probe.onUpdate = [](Probe& self) { Object::Destroy(&self.gameObject()); };
    bool handlerSawItAlive = false;
    auto token = host().AddPhaseHandler(FramePhase::EndOfFrame, [&] { handlerSawItAlive = objectRef.Get() != nullptr; });

    Step(1);

    EXPECT_TRUE(handlerSawItAlive);  // EndOfFrame handlers run before the destroys
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // The ref was set and its target died, which IsGone tells apart from a ref that was never set.
    EXPECT_TRUE(objectRef.IsGone());
    EXPECT_FALSE(objectRef);
    EXPECT_THAT(Only("P.On"), ElementsAre("P.OnEnable", "P.OnDisable", "P.OnDestroy"));
    EXPECT_EQ(Scenes::GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, DestroyRunsStopCallbacksThenHooksChildrenFirstThenUnparents) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&parent);
    AddProbe(parent, "P");
    AddProbe(child, "C");
    auto parentToken = parent.OnDestroying().Add([this](SceneObject& o) { journal.push_back(o.name() + ".stop"); });
    auto childToken = child.OnDestroying().Add([this](SceneObject& o) { journal.push_back(o.name() + ".stop"); });
    // Drops the OnEnable entries written while the probes were added, so the journal holds the
    // destruction alone.
    journal.clear();

    Object::DestroyImmediate(&parent);

    // Three rounds over the whole tree, each taking the child before the parent: stop callbacks,
    // then OnDisable, then OnDestroy. A stop callback can thus still rely on objects that no hook
    // has shut down.
    EXPECT_THAT(journal, ElementsAre("child.stop", "parent.stop", "C.OnDisable", "P.OnDisable", "C.OnDestroy",
                                     "P.OnDestroy"));
    EXPECT_FALSE(parentToken.active());
}

TEST_F(DestroyTest, ObjectNeverActivatedGetsNoDestroyHooks) {
    SceneObject& object = SceneObject::Create("sleeper");
    // Switched off before the probe is added, so Awake and OnEnable never run and there is nothing
    // for OnDisable or OnDestroy to undo.
    object.SetActive(false);
    AddProbe(object, "P");
    Object::DestroyImmediate(&object);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
    SceneObject& object = SceneObject::Create("object");
    Probe& probe = AddProbe(object, "P");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    ObjectRef<Probe> ref(probe);
    Object::Destroy(&probe);
    EXPECT_TRUE(probe.IsBeingDestroyed());
    EXPECT_EQ(object.GetComponent<Probe>(), &probe);  // still there until the end of the frame
    Step(1);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(object.GetComponent<SpriteRenderer>(), &sprite);
    EXPECT_THAT(Only("P.On"), ElementsAre("P.OnEnable", "P.OnDisable", "P.OnDestroy"));
}

TEST_F(DestroyTest, DestroyInsideOnDestroyWaitsForTheNextFrame) {
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    ObjectRef<SceneObject> secondRef(second);
    Probe& probe = AddProbe(first, "P");
    // Runs while the first frame's destroys are being carried out. The new request is not added to
    // that round, so "second" lives through one more Step.
    probe.onDestroy = [&second](Probe&) { Object::Destroy(&second); };
    Object::Destroy(&first);
    Step(1);
    EXPECT_NE(secondRef.Get(), nullptr);
    Step(1);
    EXPECT_EQ(secondRef.Get(), nullptr);
}

TEST_F(DestroyTest, BehavioursDestroyedDuringTheUpdateWalkAreSkippedSafely) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    SceneObject& c = SceneObject::Create("c");
    Probe& pa = AddProbe(a, "A");
    Probe& pb = AddProbe(b, "B");
    AddProbe(c, "C");
    // "b" goes while the walk stands at "a", before its own turn. The walk must skip the removed
    // entry and still reach "c".
    pa.onUpdate = [&b](Probe&) { Object::DestroyImmediate(&b); };
    (void)pb;
    journal.clear();
    Step(1);
    EXPECT_THAT(Only(".Update"), ElementsAre("A.Update", "C.Update"));
    EXPECT_EQ(Scenes::GetActiveScene().rootCount(), 2);
}

TEST_F(DestroyTest, BrokenRulesThrowNamingTheObject) {
    SceneObject& object = SceneObject::Create("Dying");
    Probe& probe = AddProbe(object, "P");
    std::string addError, parentError;
    probe.onDestroy = [&](Probe& self) {
        try {
            self.gameObject().AddComponent<SpriteRenderer>();
        } catch (const EngineException& error) {
            addError = error.what();
        }
        try {
            // Creating the outsider is fine; moving it under a dying parent is what throws.
            SceneObject& outsider = SceneObject::Create("outsider");
            outsider.SetParent(&self.gameObject());
        } catch (const EngineException& error) {
            parentError = error.what();
        }
    };
    Object::DestroyImmediate(&object);
    EXPECT_THAT(addError, HasSubstr("'Dying'"));
    EXPECT_THAT(parentError, HasSubstr("'Dying'"));
}

TEST_F(DestroyTest, DestroyImmediateOfAnObjectWhoseHookRunsIsRefused) {
    SceneObject& object = SceneObject::Create("Self");
    Probe& probe = AddProbe(object, "P");
    probe.onUpdate = [](Probe& self) { Object::DestroyImmediate(&self.gameObject()); };
    // The refusal doesn't come out of Step as an exception. It arrives as one log entry, and the
    // object stays whole.
    Step(1);
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_THAT(logs()[0].message, HasSubstr("'Self'"));
    EXPECT_EQ(object.GetComponent<Probe>(), &probe);  // untouched
}

TEST_F(DestroyTest, RefsAreComparableAndSurviveSlotReuse) {
    SceneObject& first = SceneObject::Create("first");
    ObjectRef<SceneObject> firstRef(first);
    ObjectRef<SceneObject> copy = firstRef;
    EXPECT_TRUE(copy == firstRef);
    Object::DestroyImmediate(&first);
    SceneObject& second = SceneObject::Create("second");  // may reuse the freed slot
    ObjectRef<SceneObject> secondRef(second);
    EXPECT_EQ(firstRef.Get(), nullptr);
    // Even if both objects used the same slot, the old ref must neither find nor equal the new
    // one.
    EXPECT_FALSE(firstRef == secondRef);
    // Two entries show that the ordering used for map keys also keeps the dead ref and the live
    // one apart.
    std::map<ObjectRef<SceneObject>, int> byRef{{firstRef, 1}, {secondRef, 2}};
    EXPECT_EQ(byRef.size(), 2u);
    EXPECT_EQ(ObjectRef<SceneObject>().Get(), nullptr);
    EXPECT_FALSE(ObjectRef<SceneObject>().IsGone());
}

}  // namespace
