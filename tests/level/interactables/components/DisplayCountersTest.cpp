// The stone, text and trade counters show their interactable's count at
// construction and after each change.

#include "level/interactables/components/counters/StorageCounter.h"
#include "level/interactables/components/counters/StorageCounterInstaller.h"
#include "level/interactables/components/counters/TextStorageCounterInstaller.h"
#include "level/interactables/components/counters/TradeCounter.h"
#include "level/interactables/components/counters/TradeCounterInstaller.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using level::TextStorageCounter;

class DisplayCountersTest : public KindsFixture {
protected:
    // The child is parented before it is returned, so components that a caller adds are created
    // under the parent from the start.
    static SceneObject& Child(SceneObject& parent, const std::string& name) {
        auto& child = SceneObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    // A state that costs nothing and gives count Wood. The text counter adds up these amounts or
    // counts the states, depending on its mode.
    static std::function<level::BaseState&(SceneObject&)> Giving(int count) {
        return WithBalance<ProbeState>(Costing({}, {ResourceStack(count, EResourceType::Wood)}));
    }
    // Flags come in the order the stones were created. The background is not in the list, so index
    // 1 here is stone1 even though it is the pile's third child.
    std::vector<bool> Stones() const {
        std::vector<bool> shown;
        for (auto* stone : stones) shown.push_back(stone->activeSelf());
        return shown;
    }
    // A text counter in `mode` on a controller of kind TController with three giving states.
    template <class TController>
    platform::ui::Text& TextCounter(const std::string& name, TextStorageCounter::ECountMode mode,
                                    level::StateController** controller = nullptr) {
        // The setup callback fills this through a reference capture, so it has to run before
        // MakeInteractable returns; otherwise the dereference at the end would hit null.
        platform::ui::Text* text = nullptr;
        auto& made = MakeInteractable<TController>(name, {0, 0, 0}, {Giving(2), Giving(2), Giving(2)},
                                      [&text, mode](TController&, SceneObject& root) {
                                          auto& installer = root.AddComponent<level::TextStorageCounterInstaller>();
                                          auto& label = Child(root, "label");
                                          text = &label.AddComponent<platform::ui::Text>();
                                          // A marker that none of the expected counts equals (they
                                          // are 4, 2, 1 and 0). Finding 7 later means that the
                                          // counter never wrote to this text.
                                          text->SetText("7");
                                          label.AddComponent<TextStorageCounter>();
                                          installer.Text = text;
                                          installer.CountMode = mode;
                                      });
        if (controller != nullptr) *controller = &made;
        return *text;
    }

    std::vector<SceneObject*> stones;
};

TEST_F(DisplayCountersTest, OneStoneShowsForTheLoadsLeftAndBackgroundsNeverCount) {
    BuildKindsLevel();
    auto& storage = MakeInteractable<level::StorageStateController>(
        "Quarry", {0, 0, 0}, {Giving(1), Giving(1), Giving(1)}, [this](level::StorageStateController& s, SceneObject& root) {
            s.Count = 1;
            root.AddComponent<level::StorageCounterInstaller>();
            auto& pile = Child(root, "pile");
            pile.AddComponent<level::StorageCounter>();
            // The background stands second and has a SpriteRenderer like the stones. If it were
            // counted, a Count of 1 would pick it and all three stones would be hidden, so the
            // first check would fail.
            for (const char* name : {"stone0", "background", "stone1", "stone2"}) {
                auto& stone = Child(pile, name);
                stone.AddComponent<platform::engine::SpriteRenderer>();
                if (std::string(name) != "background") stones.push_back(&stone);
            }
        });
    // The Count set during setup already shows here, before any signal. Count acts as the index of
    // the visible stone: 0 shows stone0, 1 shows stone1, and 3 lies past the last, so none is
    // shown.
    EXPECT_EQ(Stones(), (std::vector<bool>{false, true, false}));
    storage.Count = 0;
    // The counter is told to refresh through the interactable's own bus. This check uses a state
    // change and the next one a finished interaction, so both signals are shown to update the
    // stones.
    storage.GetSignalBus().Fire(level::StateChangedSignal{});
    EXPECT_EQ(Stones(), (std::vector<bool>{true, false, false}));
    storage.Count = 3;
    storage.GetSignalBus().Fire(level::InteractionFinishedSignal{});
    EXPECT_EQ(Stones(), (std::vector<bool>{false, false, false}));
}

TEST_F(DisplayCountersTest, ALinearInteractableCountsTheStatesAheadAndOtherKindsKeepTheirText) {
    BuildKindsLevel();
    level::StateController* logs = nullptr;
    level::StateController* loads = nullptr;
    auto& resources = TextCounter<level::ForwardStateController>("Logs", TextStorageCounter::ECountMode::Resources, &logs);
    auto& stacks = TextCounter<level::ForwardStateController>("Loads", TextStorageCounter::ECountMode::Stacks, &loads);
    auto& other = TextCounter<level::StateController>("Plain", TextStorageCounter::ECountMode::Resources);
    // Each of the three states gives 2 Wood and the interactable stands on the first. Only the two
    // ahead count, which makes 2 + 2 = 4 resources or 2 stacks.
    EXPECT_EQ(resources.text(), "4");
    EXPECT_EQ(stacks.text(), "2");
    // A plain StateController has no linear order to count along, so its label keeps the marker.
    EXPECT_EQ(other.text(), "7");
    logs->NextState();
    // The second step reaches the last state with nothing ahead, hence 0. The other interactable
    // takes one step and has one state left, hence 1 stack.
    logs->NextState();
    loads->NextState();
    EXPECT_EQ(resources.text(), "0");
    EXPECT_EQ(stacks.text(), "1");
}

TEST_F(DisplayCountersTest, ATraderOnAMirroredBuildingShowsItsTradesUnmirroredOnTheFirstRenderer) {
    BuildKindsLevel();
    platform::ui::Text* text = nullptr;
    platform::ui::Canvas* canvas = nullptr;
    std::vector<platform::engine::SpriteRenderer*> renderers;
    MakeInteractable<level::TraderStateController>(
        "Trader", {0, 0, 0}, {Giving(1), Giving(1), Giving(1)}, [&](level::TraderStateController& t, SceneObject& root) {
            // Differs from the number of states ahead, which is 2, so the text 3 can only come
            // from the trades and not from a count of states.
            t.CountTrading = 3;
            root.AddComponent<level::TradeCounterInstaller>();
            auto& board = Child(root, "board");
            canvas = &board.AddComponent<platform::ui::Canvas>();
            text = &Child(board, "count").AddComponent<platform::ui::Text>();
            board.AddComponent<level::TradeCounter>();
            renderers.push_back(&Child(board, "sign0").AddComponent<platform::engine::SpriteRenderer>());
            renderers.push_back(&Child(board, "sign1").AddComponent<platform::engine::SpriteRenderer>());
            // Mirrored after the board is placed, so the board keeps its authored local scale of 1.
            root.transform().SetLocalScale({-1, 1, 1});
        });
    EXPECT_EQ(text->text(), "3");
    // The root's x scale of -1 times the canvas's own -1 gives 1, so the number reads the right
    // way round on a mirrored building.
    EXPECT_FLOAT_EQ(canvas->transform().localScale().x, -1.0f);
    EXPECT_TRUE(renderers[0]->enabled());
    // Both signs start out alike, so the counter must have switched the second one off.
    EXPECT_FALSE(renderers[1]->enabled());
}

}  // namespace
}  // namespace kinds_test
