// How the bot picks its target: the standard selector asks its selectors by
// priority (ties in binding order); the default selector ranks the rest and
// keeps candidate order among equals; the filters' memory of tapped objects
// follows objects, not addresses, and forgets a level when it unloads.

#include "devtools/bot/BotPressedObjects.h"
#include "devtools/bot/DefaultSelector.h"
#include "devtools/bot/MainBuildingSelector.h"
#include "devtools/bot/MapTriggerSelector.h"
#include "devtools/bot/MetaResourceSelector.h"
#include "devtools/bot/ResourceTapSelector.h"
#include "devtools/bot/StandardBotObjectSelector.h"
#include "devtools/bot/StorageSelector.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StubInteractableTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

using level::IInteractableTarget;
using platform::engine::SceneObject;

class SelectionTarget final : public test_support::StubInteractableTarget {
public:
    explicit SelectionTarget(SceneObject* object = nullptr) : _object(object) {}
    SceneObject* GetGameObject() override { return _object; }

private:
    SceneObject* _object;
};

// Answers a fixed target (or none) and records that it was asked.
class AnsweringSelector final : public devtools::IBotObjectSelector, public devtools::IBotObjectSelectorWithPriority {
public:
    AnsweringSelector(int priority, IInteractableTarget* answer, std::vector<std::string>& asked, std::string name)
        : _priority(priority), _answer(answer), _asked(asked), _name(std::move(name)) {}
    int GetPriority() override { return _priority; }
    IInteractableTarget* Select(platform::di::DiContainer&, const std::vector<IInteractableTarget*>&) override {
        _asked.push_back(_name);
        return _answer;
    }

private:
    int _priority;
    IInteractableTarget* _answer;
    std::vector<std::string>& _asked;
    std::string _name;
};

class BotSelectionTest : public test_support::HostFixture {
protected:
    platform::di::DiContainer level;
};

TEST_F(BotSelectionTest, SelectorsAreAskedByPriorityWithTiesInBindingOrderAndTheFirstAnswerWins) {
    SelectionTarget first, second;
    std::vector<std::string> asked;
    AnsweringSelector low(0, &second, asked, "low");
    AnsweringSelector tieA(60, nullptr, asked, "tieA");
    AnsweringSelector tieB(60, &first, asked, "tieB");
    AnsweringSelector high(101, nullptr, asked, "high");
    devtools::StandardBotObjectSelector standard({&low, &tieA, &tieB, &high});
    EXPECT_EQ(standard.Select(level, {&first, &second}), &first);
    EXPECT_EQ(asked, (std::vector<std::string>{"high", "tieA", "tieB"}));
}

TEST_F(BotSelectionTest, TheShippedSelectorsRunInTheirFixedOrder) {
    devtools::DefaultSelector byDefault;
    devtools::MainBuildingSelector building;
    devtools::ResourceTapSelector tap;
    devtools::StorageSelector storage;
    devtools::MapTriggerSelector trigger;
    devtools::MetaResourceSelector meta;
    // Binding order of the installer.
    devtools::StandardBotObjectSelector standard({&byDefault, &building, &tap, &storage, &trigger, &meta});
    std::vector<int> priorities;
    for (auto* selector : standard.Selectors()) priorities.push_back(selector->GetPriority());
    EXPECT_EQ(priorities, (std::vector<int>{101, 100, 80, 60, 59, 0}));
}

TEST_F(BotSelectionTest, PlainObjectsTieAndTheFirstInCandidateOrderIsTaken) {
    SelectionTarget a, b, c;
    devtools::DefaultSelector selector;
    EXPECT_EQ(selector.Select(level, {&b, &a, &c}), &b);
    EXPECT_EQ(selector.Select(level, {}), nullptr);
    std::vector<IInteractableTarget*> ordered;
    selector.Order(level, {&c, &a, &b}, ordered);
    EXPECT_EQ(ordered, (std::vector<IInteractableTarget*>{&c, &a, &b}));
    // None of the kinds the simple selectors look for.
    devtools::ResourceTapSelector tap;
    devtools::MetaResourceSelector meta;
    EXPECT_EQ(tap.Select(level, {&a, &b}), nullptr);
    EXPECT_EQ(meta.Select(level, {&a, &b}), nullptr);
}

TEST_F(BotSelectionTest, AnEntryBelongsToItsObjectAndNotToTheAddressItStoodAt) {
    devtools::BotPressedObjects pressed;
    SceneObject* first = &SceneObject::Create("button");
    pressed.Add(first, 12.0f);
    ASSERT_NE(pressed.Find(first), nullptr);
    EXPECT_EQ(*pressed.Find(first), 12.0f);
    pressed.Add(first, 40.0f);  // the first sighting counts
    EXPECT_EQ(*pressed.Find(first), 12.0f);
    platform::engine::Object::DestroyImmediate(first);
    // Objects made now may take the freed one's place: none inherits its entry.
    for (int i = 0; i < 16; ++i) {
        SceneObject& next = SceneObject::Create("button");
        EXPECT_FALSE(pressed.Contains(&next));
    }
}

}  // namespace
}  // namespace bot_test
