// The exit and fail windows' warning: when it is ready, its resting and
// hidden places, the slide and the fade. The two presses of the fail and
// exit windows are played in their own tests and in the played level.
#include "meta/rewards/IEventLevelHandler.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/windows/level/EventResultBubble.h"

#include <gtest/gtest.h>

namespace {

using platform::engine::SceneObject;

// Answers with whatever the two fields hold at the moment of the call, so one bubble can be asked
// again after a test changes them.
class LevelItems final : public meta::IEventLevelHandler {
public:
    bool isInitialized() const override { return initialized; }
    int collectCount() const override { return count; }
    meta::EItemType GetItemType() const override { return meta::EItemType::Key; }
    bool initialized = false;
    int count = 0;
};

class EventResultBubbleTest : public test_support::HostFixture {
protected:
    // Builds a bubble without a container: the component types are registered first, since the
    // template refers to them by name, then the template is instantiated and Construct is called
    // by hand. The RectTransform check keeps the shared UI set from being registered a second time
    // on the same host.
    ui::EventResultBubble& Bubble() {
        if (!host().Components().Contains("RectTransform")) platform::ui::RegisterComponents(host().Components());
        platform::di::RegisterComponentOnce<ui::EventResultBubble>(host().Components(), "EventResultBubble");
        // The figures here feed the later checks: the resting place is x 100, y 50 and the width
        // is 280. The object starts inactive.
        const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Canvas",
          "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [{"name": "EventBubble", "active": false,
            "components": [{"type": "RectTransform", "anchoredPosition": [100, 50], "sizeDelta": [280, 140]}, {"type": "CanvasGroup"},
                           {"type": "EventResultBubble", "_bubbleCanvasGroup": "Canvas/EventBubble"}]}]}]})",
                                                              "bubble");
        auto& object = *platform::engine::Object::Instantiate(prefab).Find("EventBubble");
        body = object.GetComponent<platform::ui::CanvasGroup>();
        auto& bubble = *object.GetComponent<ui::EventResultBubble>();
        // The bubble gets pointers to the items and saves members, which is why the ready test can
        // alter both after this call.
        bubble.Construct(bus, &items, &saves);
        return bubble;
    }

    platform::signals::SignalBus bus;
    LevelItems items;
    test_support::ProfileSaveManager saves;
    platform::ui::CanvasGroup* body = nullptr;
};

TEST_F(EventResultBubbleTest, ReadyWithItemsCollectedHereOrOnAStreakLevel) {
    struct Case {
        bool initialized;
        int count;
        save::ELevelType type;
        bool ready;
    };
    auto& bubble = Bubble();
    // Three items count for nothing while the handler isn't initialized, yet a Strike5 level is
    // ready with no items and no initialized handler.
    for (const Case& c : {Case{false, 0, save::ELevelType::Current, false}, Case{true, 0, save::ELevelType::Current, false},
                          Case{true, 1, save::ELevelType::Current, true}, Case{false, 3, save::ELevelType::Current, false},
                          Case{false, 0, save::ELevelType::Strike5, true}}) {
        items.initialized = c.initialized;
        items.count = c.count;
        saves.profile.SetTypeLevel(c.type);
        EXPECT_EQ(bubble.IsReadyToShow(), c.ready) << c.initialized << " " << c.count;
    }
}

TEST_F(EventResultBubbleTest, HiddenOutsideToTheLeftThenSlidesInAndFades) {
    auto& bubble = Bubble();
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_EQ(body->alpha(), 0.0f);
    const auto hidden = bubble.Position();
    // One full width left of the resting place: 100 - 280 = -180, with y unchanged.
    EXPECT_FLOAT_EQ(hidden.x, 100.0f - 280.0f);
    EXPECT_FLOAT_EQ(hidden.y, 50.0f);

    bubble.Show(true);
    EXPECT_TRUE(bubble.IsShowing()) << "a press during the slide proceeds";
    // At 0.25 s the slide is still under way; at 0.55 s it has landed, and by 1.15 s the fade is
    // done as well.
    StepSeconds(0.25f);
    EXPECT_GT(bubble.Position().x, hidden.x);
    EXPECT_LT(bubble.Position().x, 100.0f);
    EXPECT_EQ(body->alpha(), 0.0f) << "the fade follows the slide";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bubble.Position().x, 100.0f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(body->alpha(), 1.0f);

    bubble.Hide();
    // No step is taken after Hide, so the flag, the alpha and the place must all go back at once.
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_EQ(body->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(bubble.Position().x, hidden.x);
}

}  // namespace
