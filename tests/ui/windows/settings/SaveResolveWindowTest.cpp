// The save conflict window from its shipped template in a menu scene: both
// sides filled (level + 1, coins, the culture's date, the missing cloud
// date), the cloud preselected, the close button's one answer, and the
// answers of the hides that confirm nothing.
#include "platform/json/Json.h"
#include "platform/locale/DeviceDateTime.h"
#include "platform/ui/graphics/Image.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "ui/windows/settings/SaveResolveWindowItem.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using ui::SaveResolveWindow;
using namespace std::chrono;

// The profile record these tests write into a storage; `Name` is the text a side of the window is
// expected to show as its player's name.
struct ProfileName {
    std::string Name;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ProfileName, Name)

const platform::locale::DeviceDateTime::Time kNow = sys_days{year{2026} / December / 29} + hours{6} + minutes{40} + seconds{5};

// Fills the device's side once and leaves the cloud's side to the test, which passes it as text
// through ShowConflict. The two callbacks do nothing but add "device" or "cloud" to `answers`, so
// a test reads from that list which side was chosen, how often and in what order.
class SaveResolveWindowTest : public SettingsWindowFixture {
protected:
    SaveResolveWindowTest() {
        Build(std::nullopt, [this](DiContainer& c) {
            c.Bind<platform::locale::DeviceDateTime>().FromInstance(device);
            BindShipped<SaveResolveWindow>(c, "SaveResolveWindow");
        });
        // The save manager makes and activates one container in its own constructor, so there is
        // an active storage to dereference here.
        save::ISaveStorage& local = *saves.GetActiveStorage();
        local.SetProfileSettings<ProfileName>({"Ann"});
        local.SetCurrentLevel(4);
        local.SetCoinCount(120);
    }
    // Writes through the storage class itself, so the text has the form the window reads back and
    // a change of the save format needs no edit here.
    static std::string CloudText(const std::string& name, int level, int coins) {
        save::GenericTextSaveStorage cloud;
        cloud.SetProfileSettings<ProfileName>({name});
        cloud.SetCurrentLevel(level);
        cloud.SetCoinCount(coins);
        return cloud.GetJson();
    }
    // Leaving out `updatedAt` passes a default DateTime, which the window shows as a dash. The 30
    // steps give the showing time to finish before a test taps or reads.
    void ShowConflict(std::string cloudText, core::DateTime updatedAt = {}) {
        SaveResolveWindow::WindowParams params;
        params.LocalSave = saves.GetActiveStorage();
        params.CloudSave.save_data = std::move(cloudText);
        params.CloudSave.updated_at = updatedAt;
        params.LocalChosen = [this] { answers.push_back("device"); };
        params.CloudChosen = [this] { answers.push_back("cloud"); };
        Menu().Show<SaveResolveWindow>({params});
        Step(30);
    }
    SaveResolveWindow& Window() { return menu->Resolve<SaveResolveWindow>(); }
    ui::SaveResolveWindowItem& Local() { return *Window().LocalItem(); }
    ui::SaveResolveWindowItem& Cloud() { return *Window().CloudItem(); }
    bool BusyShowing() { return project->Resolve<ui::InfinityLoadingWindow>().IsShowing(); }

    platform::locale::DeviceDateTime device{"en_US", "UTC", [] { return kNow; }};
    std::vector<std::string> answers;
};

TEST_F(SaveResolveWindowTest, BothSidesShowTheirProfilesAndTheCloudComesPreselected) {
    // The busy screen goes up first, so that the check after ShowConflict proves the conflict
    // window took it down.
    project->Resolve<ui::WindowManager>().Show<ui::InfinityLoadingWindow>();
    Step(30);
    ShowConflict(CloudText("Ann on the tablet", 0, 75));
    EXPECT_FALSE(BusyShowing()) << "the window drops the busy screen";
    EXPECT_EQ(Local().Name(), "Ann");
    EXPECT_EQ(Local().Level(), "ui.common.level: 5");
    EXPECT_EQ(Local().Coins(), "ui.common.coins: 120");
    EXPECT_EQ(Local().Date(), "ui.common.date: 29 December 2026 06:40:05");
    EXPECT_EQ(Cloud().Name(), "Ann on the tablet");
    EXPECT_EQ(Cloud().Level(), "ui.common.level: 1") << "level 0 shows as 1";
    EXPECT_EQ(Cloud().Coins(), "ui.common.coins: 75");
    EXPECT_EQ(Cloud().Date(), "ui.common.date: ———") << "no change date";
    EXPECT_TRUE(Cloud().Selected());
    EXPECT_FALSE(Local().Selected());
    EXPECT_EQ(Part(Window(), "Window/Cloud").GetComponent<platform::ui::Image>()->sprite(), "ui_save_slot_selected");
    EXPECT_TRUE(Logged("[SaveResolveWindow] Show complete"));

    Menu().Hide<SaveResolveWindow>();
    Step(30);
    // The same window is shown a second time, now with a change date, so the dash of the first
    // showing has to give way to a real date.
    ShowConflict(CloudText("Ann", 9, 0), sys_days{year{2026} / March / 1} + hours{12});
    EXPECT_EQ(Cloud().Date(), "ui.common.date: 01 March 2026 12:00:00");
}

TEST_F(SaveResolveWindowTest, TheCloseButtonRunsTheSelectedSideOnceAndBringsTheBusyScreenBack) {
    ShowConflict(CloudText("Ann", 9, 0));
    Tap(Window(), "Window/Close");
    Step(30);
    EXPECT_EQ(answers, std::vector<std::string>{"cloud"}) << "untouched, the cloud's save is kept";
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_TRUE(BusyShowing());

    ShowConflict(CloudText("Ann", 9, 0));
    Tap(Window(), "Window/Local");
    Tap(Window(), "Window/Cloud");
    // A tap selects its side and does not toggle it: device, cloud, device ends on the device.
    Tap(Window(), "Window/Local");
    EXPECT_TRUE(Local().Selected());
    EXPECT_FALSE(Cloud().Selected());
    Tap(Window(), "Window/Close");
    Step(30);
    // The list carries over from the first showing: "cloud" came from the untouched close,
    // "device" from this one.
    EXPECT_EQ(answers, (std::vector<std::string>{"cloud", "device"}));
}

TEST_F(SaveResolveWindowTest, TheBackKeyCannotCloseItAndAHideThatConfirmsNothingAnswersWithTheDevicesSave) {
    ShowConflict(CloudText("Ann", 9, 0));
    EXPECT_FALSE(Menu().OnBackButton(Window()));
    EXPECT_NE(Menu().GetLastOpenedWindow(), &Window());
    EXPECT_TRUE(answers.empty());

    Menu().HideAll();
    Step(30);
    EXPECT_EQ(answers, std::vector<std::string>{"device"});
    // The window is already hidden here, so a second hide must not add another answer.
    Menu().Hide(Window());
    Step(30);
    EXPECT_EQ(answers.size(), 1u) << "one answer per showing";
}

TEST_F(SaveResolveWindowTest, AnUnreadableCloudSaveKeepsThatSidesOldTextsAndTheChoiceStillWorks) {
    ShowConflict(CloudText("Bea", 2, 10));
    // This hide confirms nothing and so answers "device", which is the first entry in the list
    // expected at the end.
    Menu().Hide<SaveResolveWindow>();
    Step(30);
    ShowConflict("{not a profile");
    EXPECT_TRUE(Logged("[SaveResolveWindow] Can't set cloud data: "));
    EXPECT_EQ(Cloud().Name(), "Bea");
    EXPECT_EQ(Local().Name(), "Ann");
    Tap(Window(), "Window/Close");
    // No step follows the tap, so the answer has to come with the click and not after the window
    // has finished hiding.
    EXPECT_EQ(answers, (std::vector<std::string>{"device", "cloud"}));
}

TEST_F(SaveResolveWindowTest, AWindowThatGoesWhileItAsksAnswersWithTheDevicesSave) {
    ShowConflict(CloudText("Ann", 9, 0));
    // The answer is checked without a step in between, so it must be given during Dispose itself.
    // The fixture's destructor tests IsDisposed and does not dispose the container again.
    menu->Dispose();
    EXPECT_EQ(answers, std::vector<std::string>{"device"});
}

}  // namespace
}  // namespace ui_test
