/*
 * Builds small object trees with probes that write "label.Hook" into a shared journal, then
 * compares the journal with the exact order expected. Awake, OnEnable and OnDisable run inside the
 * call that changes the state, such as AddProbe, SetActive or SetEnabled, while Start, Update and
 * LateUpdate need a Step. Many tests therefore clear the journal after setup, or filter it with
 * Only, so that just the records in question are compared. One long test replaces the fixed lists
 * with a model that predicts the walks over many random changes.
 */
#include "EngineTestSupport.h"

#include "platform/engine/objects/EngineErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform::engine;
using engine_test::EngineTest;
using engine_test::Journal;
using engine_test::Probe;
using ::testing::ElementsAre;

namespace {

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, ActivationRunsAwakeAndEnableParentsFirst) {
    SceneObject& parent = SceneObject::Create("parent");
    // Switching the parent off before the others are attached holds back every hook: a child that
    // is active itself is still inactive in the hierarchy.
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&parent);
    SceneObject& grandchild = SceneObject::Create("grandchild");
    grandchild.SetParent(&child);
    AddProbe(parent, "P");
    AddProbe(child, "C1");
    AddProbe(child, "C2");
    AddProbe(grandchild, "G");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_TRUE(grandchild.activeSelf());

    parent.SetActive(true);

    // Each component gets its Awake and OnEnable as a pair before the next one is touched: the
    // parent first, then the child's components in the order they were added, then the grandchild.
    EXPECT_THAT(journal, ElementsAre("P.Awake", "P.OnEnable", "C1.Awake", "C1.OnEnable", "C2.Awake", "C2.OnEnable",
                                     "G.Awake", "G.OnEnable"));
    EXPECT_TRUE(grandchild.activeInHierarchy());
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationSoFieldsSetMeanwhileAreSeen) {
    SceneObject& object = SceneObject::Create("injected");
    object.SetActive(false);
    Probe& probe = AddProbe(object, "P");
    std::string seen;
    probe.onAwake = [&seen](Probe& self) { seen = self.label; };
    // Changed after AddProbe returned. The Awake callback copies the label, so it would see "P" if
    // Awake had already run when the component was added.
    probe.label = "injected-value";  // what a container would do between creation and activation

    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(seen, "injected-value");
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenFirstAndReactivationDoesNotAwakeAgain) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&parent);
    SceneObject& grandchild = SceneObject::Create("grandchild");
    grandchild.SetParent(&child);
    AddProbe(parent, "P");
    AddProbe(child, "C");
    AddProbe(grandchild, "G");
    journal.clear();

    parent.SetActive(false);
    // The exact reverse of activation, so a child can still rely on an enabled parent in its
    // OnDisable.
    EXPECT_THAT(journal, ElementsAre("G.OnDisable", "C.OnDisable", "P.OnDisable"));
    journal.clear();

    parent.SetActive(true);
    // Awake already ran when the probes were added to active objects, so switching back on brings
    // only OnEnable.
    EXPECT_THAT(journal, ElementsAre("P.OnEnable", "C.OnEnable", "G.OnEnable"));
}

TEST_F(LifecycleTest, InactiveChildStaysDisabledWhenParentActivates) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    child.SetParent(&parent);
    child.SetActive(false);
    parent.SetActive(false);
    // Added while both objects are off. Activating the parent does not override the child's own
    // switch, so the probe gets not even an Awake.
    AddProbe(child, "C");
    parent.SetActive(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateAndLateUpdateFollowsUpdates) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    AddProbe(a, "A");
    AddProbe(b, "B");
    journal.clear();

    Step(2);

    // All pending Starts run before the first Update, and all Updates before the first LateUpdate.
    // The second frame has no Start left to run.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                     "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    SceneObject& object = SceneObject::Create("spawner");
    Probe& spawner = AddProbe(object, "A");
    spawner.onUpdate = [this, &object](Probe& self) {
        // The probe counts an update before it calls this, so the condition holds in the first
        // frame only and a single B is added.
        if (self.updates == 1) AddProbe(object, "B");
    };
    Step(1);
    EXPECT_THAT(Only(".Start"), ElementsAre("A.Start"));
    // Awake and OnEnable come at once, during A's update. Start, Update and LateUpdate all wait
    // for the next frame, even though the late walk has not begun yet.
    EXPECT_THAT(Only("B."), ElementsAre("B.Awake", "B.OnEnable"));

    Step(1);
    EXPECT_THAT(Only("B."), ElementsAre("B.Awake", "B.OnEnable", "B.Start", "B.Update", "B.LateUpdate"));
}

// The walks call a list kept between frames: a change made by an update
// counts for the behaviours not yet visited, in that walk and the late one.
TEST_F(LifecycleTest, EnableChangesDuringTheUpdateWalkReachBehavioursNotYetVisited) {
    Probe& a = AddProbe(SceneObject::Create("a"), "A");
    Probe& b = AddProbe(SceneObject::Create("b"), "B");
    AddProbe(SceneObject::Create("c"), "C");
    Probe& d = AddProbe(SceneObject::Create("d"), "D");
    // Gets every Start done first, so the frames below differ only in who is enabled.
    Step(1);
    b.SetEnabled(false);
    // A is visited first, so both changes are still ahead of the walk: B is picked up in this same
    // frame, and D gets neither an Update nor a LateUpdate.
    a.onUpdate = [&b, &d](Probe&) {
        b.SetEnabled(true);
        d.SetEnabled(false);
    };
    journal.clear();
    Step(1);
    EXPECT_THAT(Only("Update"), ElementsAre("A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate",
                                            "C.LateUpdate"));

    // Without this, A would switch D off again before D's own callback could run.
    a.onUpdate = nullptr;
    d.onUpdate = [&a](Probe&) { a.SetEnabled(false); };  // too late for A's update, in time for its late one
    d.SetEnabled(true);
    journal.clear();
    Step(1);
    EXPECT_THAT(Only("Update"), ElementsAre("A.Update", "B.Update", "C.Update", "D.Update", "B.LateUpdate",
                                            "C.LateUpdate", "D.LateUpdate"));
}

// Behaviours with one hook of their own: the walks leave out the empty
// defaults once met, and keep every hook a behaviour does have, in order.
class UpdateOnly : public Behaviour {
public:
    // Must be set before the next Step, because Update uses it unchecked. Tests assign it straight
    // after AddComponent, which is early enough since Update waits for a frame.
    Journal* journal = nullptr;
    void Update() override { journal->push_back("U.Update"); }
};
class LateOnly : public Behaviour {
public:
    Journal* journal = nullptr;
    void LateUpdate() override { journal->push_back("L.LateUpdate"); }
};
// Has LateUpdate only through its base class. A hook inherited this way must count as its own and
// not as an empty default.
class LateOnlyChild : public LateOnly {};
class NoHooks : public Behaviour {};

TEST_F(LifecycleTest, BehavioursWithOneHookGetItEveryFrameInCreationOrder) {
    AddProbe(SceneObject::Create("a"), "A");
    SceneObject& holder = SceneObject::Create("holder");
    // The late-only behaviour is added before the update-only one, so each walk has to skip a
    // different neighbour and still keep the place between A and B.
    holder.AddComponent<LateOnlyChild>().journal = &journal;
    holder.AddComponent<UpdateOnly>().journal = &journal;
    holder.AddComponent<NoHooks>();
    AddProbe(SceneObject::Create("b"), "B");
    // The first frame also runs the Starts and meets the empty hooks; the loop then checks the
    // frames that follow.
    Step(1);
    for (int frame = 0; frame < 3; ++frame) {
        journal.clear();
        Step(1);
        EXPECT_THAT(journal, ElementsAre("A.Update", "U.Update", "B.Update", "A.LateUpdate", "L.LateUpdate",
                                         "B.LateUpdate"));
    }
    // Disabled and enabled again: the hooks it has come back, the empty ones stay out.
    holder.SetActive(false);
    holder.SetActive(true);
    journal.clear();
    Step(1);
    EXPECT_THAT(journal, ElementsAre("A.Update", "U.Update", "B.Update", "A.LateUpdate", "L.LateUpdate",
                                     "B.LateUpdate"));
}

// The walks are kept up to date from what changed: checked against a model
// over many frames of switches, destroys, new objects, bursts past the
// point where the host walks every behaviour instead, and compactions.
TEST_F(LifecycleTest, UpdateWalksFollowEveryChangeInCreationOrder) {
    // One live object in the model. The pointer is valid only until the object is destroyed, so
    // items are erased after the step that ends them.
    struct Item {
        SceneObject* object;
        std::string label;
    };
    // The expected walks are read straight from this order, so entries are appended when created
    // and never sorted or swapped.
    std::vector<Item> items;  // creation order
    int made = 0;
    const auto make = [&] {
        const std::string label = "P" + std::to_string(made++);
        SceneObject& object = SceneObject::Create(label);
        AddProbe(object, label);
        items.push_back({&object, label});
    };
    for (int i = 0; i < 300; ++i) make();
    Step(1);

    // A fixed seed repeats the same sequence of changes, so a failing frame number can be reached
    // again.
    std::mt19937 random(11);
    // Needs a non-empty list: with no items, size() - 1 would wrap round to a huge index. The loop
    // below checks for that before each change.
    const auto pick = [&] { return std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random); };
    for (int frame = 0; frame < 240; ++frame) {
        std::vector<std::size_t> doomed;
        const int changes = frame == 60 ? 400 : static_cast<int>(random() % 7);  // frame 60: a burst
        for (int c = 0; c < changes && !items.empty(); ++c) {
            // Half of the draws (0 and 1) switch an object on or off, 2 creates a new one, and 3
            // disables and re-enables the probe of an active object.
            const unsigned kind = random() % 4;
            Item& item = items[pick()];
            if (kind <= 1) {
                item.object->SetActive(!item.object->activeSelf());
            } else if (kind == 2) {
                // May reallocate items, which leaves the reference item dangling; it must not be
                // used after this call.
                make();
            } else if (item.object->activeSelf()) {
                // Off and on again leaves the state as it was, so the model need not track it. The
                // behaviour must still come back exactly once and in its old place.
                item.object->GetComponent<Probe>()->SetEnabled(false);
                item.object->GetComponent<Probe>()->SetEnabled(true);
            }
        }
        if (frame == 120) {  // most objects go at once: the host compacts its behaviours
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Keeps every fifth object: of ten, those at 0 and 5 survive.
                if (i % 5 != 0) doomed.push_back(i);
            }
        } else if (random() % 3 == 0) {
            doomed.push_back(pick());
        }
        std::sort(doomed.begin(), doomed.end());
        // The erase at the end of the frame needs ascending indices without duplicates; a repeated
        // index would remove a neighbour as well.
        doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
        // Destroyed objects are still expected in this frame: they stay active in the hierarchy
        // after the call and receive both hooks of the coming step.
        for (std::size_t i : doomed) Object::Destroy(items[i].object);

        Journal expected;
        // Built after all changes and before the step, so objects created this frame are included.
        // Two separate loops are needed because every Update comes before the first LateUpdate.
        for (const Item& item : items) {
            if (item.object->activeInHierarchy()) expected.push_back(item.label + ".Update");
        }
        for (const Item& item : items) {
            if (item.object->activeInHierarchy()) expected.push_back(item.label + ".LateUpdate");
        }
        journal.clear();
        Step(1);
        ASSERT_EQ(Only("Update"), expected) << "frame " << frame;
        // Erases from the back so that the remaining indices stay right. With 1 and 3 doomed,
        // removing 1 first would move the item at 3 down to 2.
        for (auto i = doomed.rbegin(); i != doomed.rend(); ++i) items.erase(items.begin() + static_cast<std::ptrdiff_t>(*i));
    }
}

// A host whose behaviours have no hooks of their own goes idle after their
// first frame, and wakes for a behaviour that has one.
TEST_F(LifecycleTest, BehavioursWithoutHooksLetTheFrameGoIdle) {
    SceneObject& holder = SceneObject::Create("holder");
    holder.AddComponent<NoHooks>();
    // The second of these frames has no hook left to call. The behaviour added afterwards must
    // still get its Update in both of the next two frames.
    Step(2);
    SceneObject& other = SceneObject::Create("other");
    other.AddComponent<UpdateOnly>().journal = &journal;
    journal.clear();
    Step(2);
    EXPECT_THAT(journal, ElementsAre("U.Update", "U.Update"));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButWaitsForEnableBeforeStartAndUpdate) {
    SceneObject& object = SceneObject::Create("object");
    object.SetActive(false);
    Probe& probe = AddProbe(object, "P");
    // Disabled before the first activation. Awake depends on the object alone and runs anyway,
    // while OnEnable, Start and the updates wait until the behaviour is enabled too.
    probe.SetEnabled(false);
    object.SetActive(true);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("P.Awake"));
    EXPECT_FALSE(probe.isActiveAndEnabled());

    probe.SetEnabled(true);
    Step(1);
    EXPECT_THAT(journal, ElementsAre("P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourDisabledBeforeItsStartStartsWhenEnabledAgain) {
    SceneObject& object = SceneObject::Create("object");
    Probe& probe = AddProbe(object, "P");
    // Takes the probe out before any frame has run, so its pending Start must be kept for later
    // and not dropped.
    probe.SetEnabled(false);
    Step(1);
    EXPECT_TRUE(Only(".Start").empty());
    probe.SetEnabled(true);
    Step(1);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Step(1);
    EXPECT_THAT(Only(".Start"), ElementsAre("P.Start"));
    // Of the three frames, the first finds it disabled, the second brings Start and update 1, and
    // the third brings update 2 without another Start.
    EXPECT_EQ(probe.updates, 2);
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedWithObjectNameAndTheFrameGoesOn) {
    SceneObject& bad = SceneObject::Create("BadObject");
    Probe& thrower = AddProbe(bad, "Bad");
    thrower.onUpdate = [](Probe&) { throw std::runtime_error("update failed"); };
    SceneObject& good = SceneObject::Create("GoodObject");
    Probe& fine = AddProbe(good, "Good");

    Step(2);

    EXPECT_EQ(fine.updates, 2);
    // A throw does not disable the behaviour: it is called again in the second frame, which also
    // explains the two log entries.
    EXPECT_EQ(thrower.updates, 2);
    ASSERT_EQ(logs().size(), 2u);
    EXPECT_EQ(logs()[0].type, platform::log::LogType::Exception);
    EXPECT_EQ(logs()[0].context, "BadObject");
    EXPECT_EQ(logs()[0].message, "update failed");
    EXPECT_THAT(Only("Good.LateUpdate"), ElementsAre("Good.LateUpdate", "Good.LateUpdate"));
}

TEST_F(LifecycleTest, ThrowingAwakeStillAddsTheComponentAndLogs) {
    SceneObject& other = SceneObject::Create("other");
    other.SetActive(false);
    Probe& probe = AddProbe(other, "P");
    probe.onAwake = [](Probe&) { throw std::logic_error("awake failed"); };
    other.SetActive(true);
    // OnEnable follows although Awake threw, and the component can still be found on its object.
    // The probe records Awake before calling the callback, so the entry is there despite the
    // throw.
    EXPECT_THAT(journal, ElementsAre("P.Awake", "P.OnEnable"));
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_EQ(logs()[0].context, "other");
    EXPECT_EQ(other.GetComponent<Probe>(), &probe);
}

TEST_F(LifecycleTest, ApplicationHooksReachBehavioursOfActiveObjectsOnChangeOnly) {
    SceneObject& active = SceneObject::Create("active");
    AddProbe(active, "A");
    SceneObject& inactive = SceneObject::Create("inactive");
    AddProbe(inactive, "I");
    inactive.SetActive(false);
    journal.clear();

    host().SetPaused(true);
    // Repeats the current state and must add no record. The other three calls each change
    // something, which gives three entries for A and none for the inactive object.
    host().SetPaused(true);
    host().SetFocused(false);
    host().SetPaused(false);
    EXPECT_THAT(journal, ElementsAre("A.Pause(true)", "A.Focus(false)", "A.Pause(false)"));
    EXPECT_TRUE(host().isPaused() == false && host().isFocused() == false);
}

}  // namespace
