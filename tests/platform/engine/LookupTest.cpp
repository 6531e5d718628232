/*
 * Checks how objects, components and interfaces are found in a small scene tree, and how that tree
 * behaves when siblings move, objects are cloned or destroyed, and components are added. The
 * fixture builds the same five objects before each test, so a test may change the tree freely.
 * Numbered markers turn a search result into a list of ids, which shows both what was found and in
 * what order. One branch is inactive, so searches can be compared with and without it. Later tests
 * put sprites, animators and particle systems on the same objects.
 */
#include "EngineTestSupport.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/StructureCounter.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform::engine;
using engine_test::EngineTest;
using ::testing::ElementsAre;

namespace {

class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Id() const = 0;
};

// Can be looked up by its own class or through IMarker, which has no tie to the component classes,
// so a match by interface depends on the object's dynamic type. The default id lets the registry
// test create one by name alone.
class Marker : public Behaviour, public IMarker {
public:
    explicit Marker(int id = 0) : id(id) {}
    int Id() const override { return id; }
    int id;
};

class LookupTest : public EngineTest {
protected:
    // root(1) -> a(2) -> a1(3); root -> b(4, inactive) -> b1(5)
    void SetUp() override {
        root = &SceneObject::Create("root");
        a = &SceneObject::Create("a");
        a->SetParent(root);
        a1 = &SceneObject::Create("a1");
        a1->SetParent(a);
        b = &SceneObject::Create("b");
        b->SetParent(root);
        b1 = &SceneObject::Create("b1");
        b1->SetParent(b);
        // Ids follow a depth-first walk, so an expected list such as 1, 2, 3 checks the order as
        // well as the members.
        root->AddComponent<Marker>(1);
        a->AddComponent<Marker>(2);
        a1->AddComponent<Marker>(3);
        b->AddComponent<Marker>(4);
        b1->AddComponent<Marker>(5);
        // Only b is switched off; b1 keeps its own flag and is inactive through its parent.
        b->SetActive(false);
    }
    // Keeps the order of the search and dereferences every entry, so the list must hold no null.
    static std::vector<int> Ids(const std::vector<IMarker*>& markers) {
        std::vector<int> ids;
        for (auto* m : markers) ids.push_back(m->Id());
        return ids;
    }
    // Set again by SetUp for each test and not owned here; once a test destroys an object, its
    // pointer must not be used.
    SceneObject *root, *a, *a1, *b, *b1;
};

TEST_F(LookupTest, ChildrenSearchIsDepthFirstAndSkipsInactiveUnlessAsked) {
    EXPECT_THAT(Ids(root->GetComponentsInChildren<IMarker>()), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(root->GetComponentsInChildren<IMarker>(true)), ElementsAre(1, 2, 3, 4, 5));
    // The search begins at b itself, so its own marker 4 is skipped while b is inactive.
    EXPECT_EQ(b->GetComponentInChildren<IMarker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<IMarker>(true)->Id(), 4);
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->id, 2);
}

TEST_F(LookupTest, ParentSearchStartsAtTheObject) {
    EXPECT_EQ(a1->GetComponentInParent<IMarker>()->Id(), 3);
    EXPECT_EQ(b1->GetComponentInParent<IMarker>()->Id(), 1);  // inactive b1 and b are passed over
    EXPECT_EQ(b1->GetComponentInParent<IMarker>(true)->Id(), 5);
    EXPECT_EQ(a1->GetComponentInParent<SpriteRenderer>(), nullptr);
}

TEST_F(LookupTest, SceneWideSearchByTypeAndInterface) {
    EXPECT_EQ(Object::FindObjectOfType<IMarker>()->Id(), 1);
    EXPECT_THAT(Ids(Object::FindObjectsOfType<IMarker>()), ElementsAre(1, 2, 3));
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 5u);
    EXPECT_EQ(Object::FindObjectOfType<Animator>(), nullptr);

    // The reference is built from the interface pointer, yet it must still notice that the
    // component behind it is gone. DestroyImmediate takes effect without a frame step, so Get can
    // be checked at once.
    ObjectRef<IMarker> byInterface(a->GetComponent<IMarker>());
    EXPECT_EQ(byInterface->Id(), 2);
    Object::DestroyImmediate(a);
    EXPECT_EQ(byInterface.Get(), nullptr);
}

TEST_F(LookupTest, FindTakesNamesAndPathsIncludingInactiveChildren) {
    EXPECT_EQ(root->Find("a"), a);
    EXPECT_EQ(root->Find("a/a1"), a1);
    EXPECT_EQ(root->Find("b/b1"), b1);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
    // An empty path finds nothing; it does not stand for the object itself.
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
}

TEST_F(LookupTest, SiblingIndexMovesWithinTheParentAndIsClamped) {
    SceneObject& c = SceneObject::Create("c");
    c.SetParent(root);
    // a and b already hold 0 and 1, so a newly parented child goes last.
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    c.SetSiblingIndex(0);
    EXPECT_EQ(&root->GetChild(0), &c);
    EXPECT_EQ(&root->GetChild(1), a);
    // 99 is past the end and becomes the last slot, 2; GetChild does not clamp and throws for 3.
    c.SetSiblingIndex(99);
    EXPECT_EQ(&root->GetChild(2), &c);
    EXPECT_THROW(root->GetChild(3), std::out_of_range);
}

// Caches of what a walk found (children in order, their components) go by
// this counter and the hierarchy counter: it moves with a component added or
// a sibling moved, and not with what such a walk does not look up.
TEST_F(LookupTest, TheStructureCounterMovesWithAComponentAddedOrASiblingMoved) {
    std::uint64_t before = StructureCounter::Value();
    a->transform().SetLocalPosition({1, 2, 0});
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(StructureCounter::Value(), before);
    a->AddComponent<SpriteRenderer>();
    EXPECT_GT(StructureCounter::Value(), before);
    // Read again before each step, or the earlier increase would let the next check pass by
    // itself.
    before = StructureCounter::Value();
    a->SetSiblingIndex(1);
    EXPECT_GT(StructureCounter::Value(), before);
    before = StructureCounter::Value();
    a->SetSiblingIndex(1);  // where it is already: nothing a walk would find otherwise
    a->SetSiblingIndex(a->GetSiblingIndex());
    EXPECT_EQ(StructureCounter::Value(), before);
}

TEST_F(LookupTest, RegistryAddsByNameAndRejectsUnknownOrDuplicate) {
    host().Components().Register<Marker>("Marker");
    // The root already has a Marker, so this also shows that a second component of the same type
    // is accepted.
    Component& added = root->AddComponent("Marker");
    EXPECT_NE(dynamic_cast<Marker*>(&added), nullptr);
    EXPECT_THROW(root->AddComponent("NoSuchType"), EngineException);
    EXPECT_THROW(host().Components().Register<Marker>("Marker"), EngineException);
    EXPECT_TRUE(host().Components().Contains("SpriteRenderer"));
}

TEST_F(LookupTest, CloneCopiesTheSubtreeAndItsComponentData) {
    auto& sprite = a->AddComponent<SpriteRenderer>();
    sprite.SetSprite("tree");
    a->transform().SetLocalPosition({1, 2, 0});
    // The copy is placed under b1. Only its top object gets the "(Clone)" suffix; the child is
    // still found as "a1".
    SceneObject& clone = Object::Instantiate(*a, b1);
    EXPECT_EQ(clone.name(), "a(Clone)");
    EXPECT_EQ(clone.parent(), b1);
    EXPECT_EQ(clone.GetComponent<SpriteRenderer>()->sprite(), "tree");
    EXPECT_NE(clone.GetComponent<SpriteRenderer>(), &sprite);
    ASSERT_NE(clone.Find("a1"), nullptr);
    // 3 rather than the default 0 shows that the marker's data was copied, not just its type.
    EXPECT_EQ(clone.Find("a1")->GetComponent<Marker>()->id, 3);
    EXPECT_EQ(clone.transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_FALSE(clone.activeInHierarchy());  // under the inactive b
}

TEST_F(LookupTest, AnimatorEventsReachListenersOnItsObject) {
    struct Listener : Behaviour, IAnimationEventListener {
        std::vector<std::string> heard;
        void OnAnimationEvent(const AnimationEvent& e) override { heard.push_back(e.functionName); }
    };
    auto& animator = a->AddComponent<Animator>();
    auto& listener = a->AddComponent<Listener>();
    // The result counts the listeners reached: the Marker on the same object does not count, and a
    // disabled animator reaches none.
    EXPECT_EQ(animator.FireEvent("Hit"), 1);
    animator.SetEnabled(false);
    EXPECT_EQ(animator.FireEvent("Miss"), 0);
    EXPECT_THAT(listener.heard, ElementsAre("Hit"));

    animator.SetTrigger("open");
    animator.SetFloat("speed", 2.5f);
    animator.Play("Idle");
    EXPECT_TRUE(animator.IsTriggerSet("open"));
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(LookupTest, ParticleSystemsPlayWithTheirChildren) {
    auto& top = root->AddComponent<ParticleSystem>();
    auto& below = b1->AddComponent<ParticleSystem>();
    EXPECT_TRUE(top.isPlaying());  // playOnAwake
    EXPECT_TRUE(below.isStopped());  // b1 is inactive: never woke
    // Stopping first makes the following Play a real start, which carries down to b1 although that
    // object is inactive.
    top.Stop();
    top.Play();
    EXPECT_TRUE(below.isPlaying());
    // With false the pause stays on this system and leaves its children playing.
    top.Pause(false);
    EXPECT_TRUE(top.isPaused());
    EXPECT_TRUE(below.isPlaying());
}

}  // namespace
