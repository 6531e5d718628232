// The built-in icon locator: the path of every icon kind, answers a frame
// later, disposal, unsupported kinds and names from data that leave the
// resources folder.

#include "fx/effects/outline/EOutlineType.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "level/workers/worker/EWorkerType.h"
#include "tests/support/FakeBoosters.h"
#include "meta/economy/bonuses/Bonus.h"
#include "tests/support/FakeBonusManager.h"
#include "platform/signals/SignalBus.h"
#include "meta/events/EventEnums.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"
#include "ui/framework/locators/UIIconLocatorResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using level::EResourceType;
using ui::UIHintType;

// Asks an icon locator for sprites by kind and checks which path it answers with, and when. Tests
// write small files into a temporary resources folder, pass a callback that fills an optional, and
// step the host one frame to let the answer arrive. An optional that stays empty means no answer
// came, while an empty string means an answer without a sprite. This goal stub supplies just an
// icon name; its other members are fixed replies that satisfy the interface.
class IconGoal final : public level::IGoal {
public:
    explicit IconGoal(std::string icon) : _icon(std::move(icon)) {}
    int GetTotalCount() override { return 1; }
    int GetCurrentCount() override { return 0; }
    bool IsComplete() override { return false; }
    bool IsCompleteTarget(level::IGoalTarget*) override { return false; }
    bool HasTarget(level::IGoalTarget*) override { return false; }
    bool RemoveTarget(platform::engine::SceneObject*) override { return false; }
    std::vector<level::IGoalTarget*> GetAliveGoalTargets() override { return {}; }
    std::vector<level::IGoalTarget*> GetGoalTargets() override { return {}; }
    std::string GetGoalIcon() override { return _icon; }
    std::string GetId() override { return "goal"; }
    level::EGoalMultiplier GetGoalMultiplier() override { return level::EGoalMultiplier::Small; }
    bool IsHidden() override { return false; }
    void Visible(bool) override {}

private:
    std::string _icon;
};


// A content folder of its own, holding the images the test names.
class IconContent {
protected:
    IconContent() { std::filesystem::create_directories(content.path() / "resources"); }
    // Takes the path as the locator answers it, without the extension, and makes the folders on
    // the way. The content is not a real picture, which is enough because the tests compare paths
    // and not pixels. The temporary stream closes at the end of its statement, so the file is
    // complete before the next request.
    void Image(const std::string& path) {
        const auto file = content.path() / "resources" / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "png";
    }
    test_support::TempDir content;
};

class UIIconLocatorResourceTest : public ::testing::Test, protected IconContent {
protected:
    // Base classes are built before members, so the content folder exists by the time the harness
    // takes its path. On the way down the locator goes first, then the harness, and the folder
    // last.
    UIIconLocatorResourceTest() : harness(content.path()) {}

    // The answer, once it came; checks that it did not come during the call.
    std::function<void(const std::string&)> Into(std::optional<std::string>& answer) {
        // Holds a reference to the caller's optional, which must therefore outlive any step in
        // which the answer may still arrive.
        return [&answer](const std::string& sprite) { answer = sprite; };
    }

    test_support::HostHarness harness;
    ui::UIIconLocatorResource locator;
};

TEST_F(UIIconLocatorResourceTest, EachKindLoadsItsPathAFrameLater) {
    using Request = std::function<void(ui::IUIIconLocator::SpriteCallback)>;
    IconGoal goal("Bridge");
    platform::signals::SignalBus bus;
    // These signals are declared before the manager and the bonus are given the bus.
    bus.DeclareSignal<meta::StartBonusSignal>();
    bus.DeclareSignal<meta::StopBonusSignal>();
    bus.DeclareSignal<meta::CancelBonusSignal>();
    bus.DeclareSignal<meta::ResumeBonusSignal>();
    test_support::FakeBonusManager manager(bus);
    const meta::AccelerationBonus bonus({bus, manager}, {0, core::BonusType::Acceleration, meta::BonusState::Disable},
                                        {});
    // The path serves twice: as the name of the file to create and as the answer expected from the
    // request.
    struct Case {
        std::string path;
        Request request;
    };
    // The lambdas refer to goal, bonus and the locator by reference, so the table must not outlive
    // this test body. The names are put together from the arguments: Wood with count 3 becomes
    // Wood3, and the bonus type Acceleration with the suffix _big becomes bonus_Acceleration_big.
    // For hints the flags combine to GiveDown even though Down is written first.
    const std::vector<Case> cases = {
        {"Icons/Resources/Wood", [&](auto cb) { locator.GetResourceIconAsync(EResourceType::Wood, cb); }},
        {"Icons/Goals/Bridge", [&](auto cb) { locator.GetGoalIconAsync(goal, cb); }},
        {"Icons/Goals/Tower", [&](auto cb) { locator.GetGoalIconAsync(std::string("Tower"), cb); }},
        {"Icons/Bonus/bonus_Acceleration_big", [&](auto cb) { locator.GetBonusIconAsync(bonus, "_big", cb); }},
        {"Icons/Worker/Dinosaur", [&](auto cb) { locator.GetWorkerIconAsync(level::EWorkerType::Dinosaur, cb); }},
        {"Pictures/Any", [&](auto cb) { locator.GetIconToStringAsync("Pictures/Any", cb); }},
        {"Hints/ErrorNoPath", [&](auto cb) { locator.GetHintIconAsync(UIHintType::ErrorNoPath, cb); }},
        {"Hints/GiveDown", [&](auto cb) { locator.GetHintIconAsync(UIHintType::Down | UIHintType::Give, cb); }},
        {"Icons/ResourcesFlying/Wood3", [&](auto cb) { locator.GetFlyingResourceIconAsync(EResourceType::Wood, 3, cb); }},
        {"Tap/Wood", [&](auto cb) { locator.GetResourceTapIconAsync(EResourceType::Wood, cb); }},
        {"Outline/OutlineRedThin",
         [&](auto cb) { locator.GetOutlineIconAsync(fx::EOutlineType::Red, level::EOutlineThickness::Thin, cb); }},
        {"Outline/ThiefOutlineGreenFat",
         [&](auto cb) {
             // The custom type's name goes in front of the word Outline, with colour and thickness
             // after it as for the plain outline: Thief, Outline, Green, Fat.
             locator.GetCustomOutlineIconAsync(fx::EOutlineType::Green, level::EOutlineThickness::Fat,
                                               level::CustomOutlineType::Thief, cb);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<std::string> missing;
        // Must come before the image is written. Both answers arrive after the same step, so an
        // empty one here shows that the file is looked up during the call and not when the answer
        // is delivered.
        c.request(Into(missing));
        Image(c.path);
        std::optional<std::string> found;
        c.request(Into(found));
        // The answer may not come inside the call, so callers can rely on their own code finishing
        // first.
        EXPECT_FALSE(found.has_value());
        harness.Step();
        // ASSERT stops the test here, since the next line reads the optional's value.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, c.path);
        // The first request looked before the image was there: no sprite.
        ASSERT_TRUE(missing.has_value());
        EXPECT_EQ(*missing, "");
    }
}

TEST_F(UIIconLocatorResourceTest, DisposeDropsAnswersStillLoading) {
    Image("Icons/Resources/Wood");
    std::optional<std::string> before;
    locator.GetResourceIconAsync(EResourceType::Wood, Into(before));
    // One request is pending at this point and another follows; both must stay unanswered although
    // the image exists.
    locator.Dispose();
    std::optional<std::string> after;
    locator.GetResourceIconAsync(EResourceType::Wood, Into(after));
    // Two frames are one more than an answer normally needs, so a late one would be caught as
    // well.
    harness.Step(2);
    EXPECT_FALSE(before.has_value());
    EXPECT_FALSE(after.has_value());

    // A locator destroyed while its load is pending is never called back either.
    std::optional<std::string> orphan;
    {
        // The locator dies at the end of this block while orphan lives on outside it, so a
        // callback that still ran would show up in a valid variable.
        ui::UIIconLocatorResource shortLived;
        shortLived.GetResourceIconAsync(EResourceType::Wood, Into(orphan));
    }
    harness.Step();
    EXPECT_FALSE(orphan.has_value());
}

TEST_F(UIIconLocatorResourceTest, BoostersAnswerAtOnceAndUnsupportedKindsThrow) {
    test_support::FakeBoosterManager::Booster booster{meta::BoosterSettings{}};
    std::optional<std::string> answer;
    locator.GetBoosterIconAsync(booster, "_big", Into(answer));
    // No step lies between the request and this check: boosters are answered within the call, with
    // an empty sprite name.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "");
    int calls = 0;
    auto count = [&calls](const std::string&) { ++calls; };
    EXPECT_THROW(locator.GetFlyingResourceGoldIconAsync(EResourceType::Wood, 1, count), std::logic_error);
    EXPECT_THROW(locator.GetResourceIconMiniAsync(EResourceType::Wood, count), std::logic_error);
    EXPECT_THROW(locator.GetItemIconAsync(meta::EItemType::Key, count), std::logic_error);
    // The step would bring out a callback queued before the exception was thrown; the count must
    // stay at zero.
    harness.Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(UIIconLocatorResourceTest, NamesThatLeaveTheResourcesGetNoSpriteAndAnError) {
    // An image outside resources/ that a ".." name would reach.
    std::ofstream(content.path() / "secret.png") << "png";
    // Creates the Icons/Goals folders, so names that climb up through them start from folders that
    // exist.
    Image("Icons/Goals/Fine");
    auto log = std::make_shared<test_support::LogRecorder>();
    // Sends the log to the recorder until the end of the test, so the count below covers every
    // request made here.
    platform::log::ScopedLogHandler scope(log);
    for (const std::string name : {"../secret", "/etc/passwd", "Icons/../../secret", "..\\secret", ""}) {
        SCOPED_TRACE(name);
        std::optional<std::string> answer;
        locator.GetIconToStringAsync(name, Into(answer));
        harness.Step();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, "");
    }
    // Joined to the goal folder this becomes Icons/Goals/../../secret, which climbs back to the
    // resources folder itself. It still gets no sprite and counts as an error.
    IconGoal escaping("../../secret");
    std::optional<std::string> goalAnswer;
    locator.GetGoalIconAsync(escaping, Into(goalAnswer));
    harness.Step();
    // Compares whole optionals, so a missing answer fails the check and an empty optional is not
    // read.
    EXPECT_EQ(goalAnswer, std::optional<std::string>(""));
    int errors = 0;
    for (const auto& entry : log->entries) errors += entry.type == platform::log::LogType::Error ? 1 : 0;
    // Five names in the loop and one goal make six errors, and the empty name is among them.
    EXPECT_EQ(errors, 6);
}

}  // namespace
}  // namespace ui_test
