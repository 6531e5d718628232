// The win collection from the level's objects: every unit the providers
// still give flies from its object, each source goes to its end state, and a
// source gone before its turn is no longer waited for.

#include "app/async/AsyncManager.h"
#include "fx/audio/IAudioLoader.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/win/FXWin.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/engine/scene/Template.h"
#include "platform/routines/Routines.h"
#include "platform/ui/UiComponents.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/panels/GamePlayPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace states_test {
namespace {

using level::ResourceProviderState;

class WinCollectionFromLevelTest : public StatesFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        fx::RegisterEffectComponents(host().Components());
        runner = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        AddWayPoint({0, 0, 0});
        // The icons' pool comes with the level's resource effects.
        BuildStatesLevel([](platform::di::DiContainer& c) {
            c.Bind<fx::FXWin>().AsSingle();
        });
    }
    ResourceProviderState& Provider(const Vector3& at) {
        return Single<ResourceProviderState>(
            [](ResourceProviderState& s) { s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}}), 100); }, at);
    }
    fx::FXWin& Win() { return scene->Resolve<fx::FXWin>(); }

    app::AsyncManager* runner = nullptr;
};

TEST_F(WinCollectionFromLevelTest, ASourceGoneBeforeItsTurnIsNotWaitedFor) {
    Provider({1, 0, 0});
    auto& second = Provider({2, 0, 0});
    std::vector<int> numbers;
    int landed = 0;
    int completed = 0;
    platform::routines::StartRoutine(*runner, Win().CollectResourcesFromLevel(
                                                  0.6f, [&](int n) { numbers.push_back(n); return Vector3(50, 50, 0); },
                                                  [&](int units) { landed += units; }, [&] { ++completed; }));
    EXPECT_EQ(numbers, std::vector<int>{1});
    platform::engine::Object::Destroy(&ControllerOf(second).gameObject());
    StepSeconds(1.0f, 0.01f);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(completed, 1) << "only the units that flew are waited for";
}

}  // namespace
}  // namespace states_test
