// The achievement list window in a menu context: its rows on the first
// show, their counts kept current while hidden, its opening by the menu.
#include "devtools/devmode/DevModeManager.h"
#include "devtools/ICheatSystem.h"
#include "meta/rewards/achievements/DevFastMessageAchievementHandler.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "meta/rewards/achievements/IAchievementSystem.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"
#include "ui/hud/HudComponents.h"
#include "ui/windows/rewards/AchievementListItem.h"
#include "ui/windows/rewards/AchievementWindow.h"
#include "ui/windows/rewards/AchievementWindowInstaller.h"

#include <gtest/gtest.h>

#include <map>

namespace ui_test {
namespace {

// Opens the real achievement window in a menu container, with fakes standing behind the
// achievement and cheat interfaces. The rows are built on the first show, from the fake's settings
// and counts, so a test fills those in beforehand. After that, progress signals on the menu's bus
// change the row texts, whether the window shows or not. Tests step some frames after each show or
// hide before they read the result.
class ListedAchievements final : public meta::IAchievementSystem {
public:
    const meta::AchievementSystemSettings& GetSettings() const override { return settings; }
    // Returns the current count and the target. The count is not clamped, so 12 of 10 comes back
    // as {12, 10}. A listed id with no entry in counts gives {0, target}, and an unknown id gives
    // {0, 1}, which keeps the target above zero.
    std::pair<int, int> GetAchievementProgress(std::string_view id) const override {
        for (const auto& a : settings.Achievements) {
            if (a.Id == id) {
                auto it = counts.find(std::string(id));
                return {it == counts.end() ? 0 : it->second, a.Count};
            }
        }
        return {0, 1};
    }
    // Public so that tests can fill it directly. GetSettings hands out a reference to it, so a
    // later change is seen by whoever asks.
    meta::AchievementSystemSettings settings;
    std::map<std::string, int> counts;
};

class RecordingCheats final : public devtools::ICheatSystem {
public:
    // Keyed by id: registering the same id again replaces the earlier cheat.
    void RegisterCheat(devtools::Cheat cheat) override { cheats[cheat.Id] = std::move(cheat); }
    void UnregisterCheat(std::string_view id) override { cheats.erase(std::string(id)); }
    std::map<std::string, devtools::Cheat> cheats;
};

// Sets only the id and the target; the other fields keep their defaults.
meta::SingleAchievementSettings Listed(std::string id, int count) {
    meta::SingleAchievementSettings a;
    a.Id = std::move(id);
    a.Count = count;
    return a;
}

class AchievementWindowTest : public SettingsWindowFixture {
protected:
    void BuildWindow() {
        // The template below names its component types by string, so they are registered first.
        ui::RegisterHudComponents(host().Components());
        platform::engine::Object::Instantiate(platform::engine::Template::Parse(
            R"({"objects": [{"name": "MenuCanvas", "components": [{"type": "Canvas"}, {"type": "UISubCanvas"}],
                "children": [{"name": "UI2022", "components": [{"type": "RectTransform"}],
                  "children": [{"name": "Windows", "components": [{"type": "RectTransform"}]}]}]}]})",
            "menu"));
        Build(std::nullopt, [this](DiContainer& c) {
            c.DeclareSignal<meta::AchievementProgressSignal>();
            c.DeclareSignal<meta::AchievementUnlockedSignal>();
            // Both fakes are bound as the fixture's own members, so a test can fill or inspect
            // them directly.
            c.Bind<meta::IAchievementSystem>().FromInstance(achievements);
            c.Bind<devtools::ICheatSystem>().FromInstance(cheats);
            c.Install<ui::UISubCanvasInstaller>();
            c.Install<ui::AchievementWindowInstaller>();
        });
    }
    ui::AchievementWindow& Window() { return menu->Resolve<ui::AchievementWindow>(); }
    std::string CountText(const std::string& id) {
        ui::AchievementListItem* item = Window().FindItem(id);
        if (item == nullptr) return "<none>";
        return item->gameObject().Find("Count")->GetComponent<platform::ui::Text>()->text();
    }
    // Only fires the signal and leaves achievements.counts as it was. A test can therefore tell
    // whether a text came from the signal or from the achievement system.
    void Progress(const std::string& id, int count, int target) {
        menu->Bus().Fire(meta::AchievementProgressSignal{count, target, id, "", true});
    }

    ListedAchievements achievements;
    RecordingCheats cheats;
};

TEST_F(AchievementWindowTest, TheFirstShowListsEveryAchievementWithItsCount) {
    achievements.settings.Achievements = {Listed("b_first", 3), Listed("a_second", 10), Listed("none", 5)};
    // "none" gets no entry on purpose, to reach the zero default. The map sorts a_second before
    // b_first while the settings list b_first first, so the position check below can tell the two
    // orders apart.
    achievements.counts = {{"a_second", 12}, {"b_first", 1}};
    BuildWindow();
    // Sent before any row exists, so it has nothing to update. The first show then reads the
    // system's count, which is still 1, and the row says "1/3" and not "2/3".
    Progress("b_first", 2, 3);
    EXPECT_EQ(Window().ItemCount(), 0u) << "no rows before the first show";
    Menu().Show<ui::AchievementWindow>();
    Step(30);
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_EQ(Window().ItemCount(), 3u);
    EXPECT_EQ(CountText("a_second"), "12/10") << "a count past its target shows as such";
    EXPECT_EQ(CountText("none"), "0/5");
    EXPECT_EQ(CountText("b_first"), "1/3");
    auto* first = Window().FindItem("b_first");
    EXPECT_EQ(first->gameObject().Find("Name")->GetComponent<platform::ui::Text>()->text(), "b_first")
        << "the id, not a localised name";
    EXPECT_EQ(first->gameObject().transform().GetSiblingIndex(), 0) << "settings order";

    Menu().Hide(Window());
    Step(60);
    ASSERT_FALSE(Window().IsShowing());
    // The fake still holds 1 for this id, so "4/3" can only have come from the signal. The
    // assertion above makes sure the window is really hidden by now.
    Progress("b_first", 4, 3);
    EXPECT_EQ(CountText("b_first"), "4/3") << "updated while hidden";
    Menu().Show<ui::AchievementWindow>();
    Step(30);
    // A second show that built the rows again on top of the old ones would give 6.
    EXPECT_EQ(Window().ItemCount(), 3u) << "built once";
}

TEST_F(AchievementWindowTest, TheMenuManagerOpensItAndTheDeveloperMenuOwnsItsCheat) {
    achievements.settings.Achievements = {Listed("x", 1)};
    BuildWindow();
    EXPECT_EQ(cheats.cheats.count("achievement_window"), 0u) << "the developer menu registers \"achievement_window\"";
    Menu().Show<ui::AchievementWindow>();
    Step(30);
    EXPECT_TRUE(Window().IsShowing());
}

TEST_F(AchievementWindowTest, UnlocksShowTheDeveloperToastOnlyInDeveloperMode) {
    BuildWindow();
    devtools::DevModeManager devMode;
    // The handler gets a pointer to devMode, so the flag can be switched on after construction and
    // still take effect.
    meta::DevFastMessageAchievementHandler handler(menu->Bus(), project->Resolve<ui::WindowManager>(), &devMode);
    auto& toast = project->Resolve<ui::FastMessageWindow>();
    // The silent case has to run first: once the toast has been shown, an active object would no
    // longer prove anything.
    menu->Bus().Fire(meta::AchievementUnlockedSignal{"quiet"});
    Step(5);
    EXPECT_FALSE(toast.gameObject().activeSelf()) << "developer mode is off";
    devMode.DevModeFlag = true;
    menu->Bus().Fire(meta::AchievementUnlockedSignal{"level_count_10"});
    Step(5);
    EXPECT_TRUE(toast.gameObject().activeSelf());
    EXPECT_EQ(TextOf(toast, "Window/Message"), "Achievement: level_count_10");
    // Disposed while the bus, the window manager and devMode it was given all still exist.
    handler.Dispose();
}

}  // namespace
}  // namespace ui_test
