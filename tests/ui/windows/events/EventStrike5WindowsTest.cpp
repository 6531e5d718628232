// The five-streak windows from their shipped templates: the map's buttons,
// atlas names and picture (also without levels or with fewer levels than
// buttons), a level click into the briefing, the blocker, the end while
// the map is open; the event window's skin by id, continue with the pack
// loaded, missing, offline and without space, and the 3-second wait for the
// map; and the progress strip.
#include "tests/ui/windows/events/EventWindowsFixture.h"

#include "core/text/FormatHelper.h"
#include "online/packs/ILoader.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/PackManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/events/strike5/LevelStrike5Button.h"
#include "ui/windows/events/strike5/Strike5Slot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using ui::EventStrike5MapWindow;
using ui::EventStrike5Window;
using State = ui::LevelStrike5Button::ButtonState;

// Answers the free space question with whatever the test has set; by default there is room.
struct Space final : online::IFreeSpaceManager {
    bool IsAviabilityFreeSpace() const override { return free; }
    bool free = true;
};

// Atlases by name, answered when the test releases them.
class HeldAtlases final : public online::IBundleProvider {
public:
    bool IsReady() const override { return true; }
    // Requests for single assets are answered at once with nothing; only atlases can be held back.
    void GetAssetFromBundleAsync(const std::string&, AssetCallback callback) override { callback(std::nullopt); }
    // The request is noted and queued even when it is answered at once, so `asked` is a full
    // history of names while `held` contains just those still waiting.
    void GetAtlasFromBundleAsync(const std::string& path, AtlasCallback callback) override {
        asked.push_back(path);
        held.push_back({path, std::move(callback)});
        if (!holding) Release();
    }
    // The queue is moved out before any callback runs. A callback that asks for another atlas then
    // adds to the fresh queue and cannot disturb the loop.
    void Release() {
        auto requests = std::move(held);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
        // requests can arrive.
        held.clear();
        for (auto& [path, callback] : requests) {
            auto found = atlases.find(path);
            // A name that was not registered is answered with a null atlas, which is how the tests
            // get a map without its picture.
            callback(found == atlases.end() ? nullptr : found->second);
        }
    }
    bool holding = false;
    std::map<std::string, std::shared_ptr<const platform::engine::SpriteAtlas>> atlases;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, AtlasCallback>> held;
};

// Tests call BuildWindows, make an event with Streak, and then either give it straight to the map
// through SetParams or open the event window, which prepares the map itself. Atlas delivery, pack
// state, free space and network are switched on the fakes.
class EventStrike5WindowsTest : public EventWindowsFixture {
protected:
    // Only the atlas ending in 2 exists. It maps the skin's background name, strike_map, to
    // menu_background, so that sprite on the map proves that the lookup went through the atlas.
    EventStrike5WindowsTest() {
        atlases.atlases["Strike5Back2.spriteatlas"] = std::make_shared<platform::engine::SpriteAtlas>(
            "Strike5Back2", platform::engine::SpriteAtlas::SpriteMap{{"strike_map", "menu_background"}});
    }
    void BuildWindows() {
        // Must come before Build, whose callback dereferences the optional.
        packs.emplace(packBus, collector, loader);
        Build(
            [this](DiContainer& c) {
                c.Bind<online::IBundleProvider>().FromInstance(atlases);
                c.Bind<online::PackManager>().FromInstance(*packs);
                c.Bind<online::IFreeSpaceManager>().FromInstance(space);
                BindLoadingPack(c);
                BindMenuWindow<EventStrike5Window>(c, "ui/windows/events/EventStrike5Window");
                BindMenuWindow<EventStrike5MapWindow>(c, "ui/windows/events/EventStrike5MapWindow");
            },
            [](DiContainer& c) { BindCommonLevelWindows(c); });
    }
    // Returns a new event on each call. That matters to the map, which keeps its buttons and
    // picture when it is given the same object again.
    std::shared_ptr<meta::EventStrikeFive> Streak(std::vector<int> levels, int index, std::string id = "strike5_winter") {
        auto event = std::make_shared<meta::EventStrikeFive>();
        event->Id = std::move(id);
        event->EventType = meta::EEventType::StrikeFive;
        event->EventState = meta::EEventState::Active;
        event->StartDate = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.now - 24h);
        event->ActivateDate = event->StartDate;
        // Counted from a start 24 hours ago, so 48 hours are left.
        event->TimeDuration = 72h;
        // The count is taken before the list is moved on the next line; the other way round it
        // would read a moved-from vector.
        event->LevelCount = static_cast<int>(levels.size());
        event->LevelList = std::move(levels);
        event->CurrentLevel = index;
        event->IsCustomRewardInEvent = true;
        meta::EventChestSetContainer chest;
        chest.Items = {meta::ChestSet{{ChestSetItem{ChestSetItemType::Coin, 40}}}};
        event->ChestSetContainer = chest;
        // The skin belongs to the fixture and is handed over by address, so every event made here
        // points to the same one and it must outlive them.
        skin.NameSkin = "event_strike5";
        skin.NameId = "ui.events.strike5.name";
        skin.WindowBackground = "strike_map";
        event->SetSkin(&skin);
        events.SetCurrentEvents({event});
        return event;
    }
    EventStrike5MapWindow& Map() { return menu->Resolve<EventStrike5MapWindow>(); }
    EventStrike5Window& Window() { return menu->Resolve<EventStrike5Window>(); }
    RecordingBriefing& Briefing() { return project->Resolve<RecordingBriefing>(); }
    RecordingLoadingPack& LoadingPack() { return menu->Resolve<RecordingLoadingPack>(); }
    ui::GenericDialogWindow& Dialog() { return project->Resolve<ui::GenericDialogWindow>(); }
    std::string Background() {
        return Map().gameObject().Find("Window/Map")->GetComponent<platform::ui::Image>()->sprite();
    }
    // The parameters travel as a shared pointer inside std::any, and std::any gives them back only
    // as exactly that type.
    void Open(std::shared_ptr<meta::IEvent> event) {
        auto params = std::make_shared<EventStrike5Window::WindowParams>();
        params->CurrentEvent = std::move(event);
        Menu().Show<EventStrike5Window>({std::any(params)});
        Step(30);
    }

    // What the pack manager is built from stands before it, so the manager is destroyed first.
    EventPackCollector collector;
    IdlePackLoader loader;
    platform::signals::SignalBus packBus;  // declares none of its signals
    std::optional<online::PackManager> packs;
    Space space;
    HeldAtlases atlases;
};

TEST_F(EventStrike5WindowsTest, TheMapShowsTheStreakAndTheCurrentLevelLeadsIntoItsBriefing) {
    BuildWindows();
    auto streak = Streak({10, 11, 12, 13, 14}, 2);
    // Prepares the map without showing it. The fake answers at once here, so the picture is
    // already in place when the call returns.
    Map().SetParams({streak});
    EXPECT_EQ(atlases.asked, std::vector<std::string>{"Strike5Back2.spriteatlas"});
    EXPECT_TRUE(Map().IsStrikeLoaded());
    EXPECT_EQ(Background(), "menu_background");
    // With index 2 the two levels before it are done, the third is current and the last two are
    // closed.
    const State states[] = {State::Done, State::Done, State::Current, State::Disabled, State::Disabled};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ui::LevelStrike5Button& button = *Map().LevelButtons()[i].Get();
        EXPECT_EQ(button.State(), states[i]);
        // Only the current level can be clicked; finished levels cannot be replayed from the map.
        EXPECT_EQ(button.Interactable(), i == 2);
        EXPECT_EQ(button.LevelGlobal(), 10 + i);
        // Listed in the order of the ButtonState values, since the position is compared with the
        // state's number. A new or moved state needs the same change here.
        const char* pictures[] = {"Disabled", "Enabled", "Done", "Current"};
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(button.gameObject().Find(pictures[p])->activeSelf(), p == static_cast<int>(states[i]));
        }
    }
    // The same event object again keeps the buttons and asks for nothing.
    Map().SetParams({streak});
    // Still the one request from the first call.
    EXPECT_EQ(atlases.asked.size(), 1u);
    EXPECT_TRUE(Map().IsStrikeLoaded());

    coins.coins = 12345;
    Map().Show({});
    Step(30);
    // The balance is shown with its thousands set apart.
    EXPECT_EQ(TextOf(Map().gameObject(), "Window/Coins/Value")->text(), "12 345");
    EXPECT_NE(Menu().GetLastOpenedWindow(), &Map())
        << "shown by its own show, outside the manager's open windows";
    // Button names count from zero, so Level2 is the third level. The briefing's header gets its
    // place in the streak, 3, while the profile gets the global number, 12.
    ASSERT_TRUE(Press(Map().gameObject(), "Window/Levels/Level2"));
    Step(30);
    ASSERT_EQ(Briefing().shown.size(), 1u);
    EXPECT_EQ(std::any_cast<ui::BriefingWindow::WindowParams>(Briefing().shown[0][0]).HeaderLevelNumber, 3);
    EXPECT_EQ(saves.profile.GetTypeLevel(), save::ELevelType::Strike5);
    EXPECT_EQ(saves.profile.GetStrikeLevel(), 12);
    EXPECT_TRUE(Map().gameObject().Find("Window/Block")->activeSelf()) << "the briefing over the map blocks it";
    Briefing().OnCloseClick();
    // The blocker goes away only after the briefing has closed, so the closing is given its time.
    StepSeconds(1.0f);
    EXPECT_FALSE(Map().gameObject().Find("Window/Block")->activeSelf());

    // The event ends while the map is open.
    clock.now += 49h;
    // The event had 48 hours left, so 49 hours later the clock stands one hour past its end. One
    // step lets the open map notice it.
    Step(1);
    // The expected text comes from the same formatter with an empty time, which keeps the test
    // independent of its wording.
    EXPECT_EQ(TextOf(Map().gameObject(), "Window/Timer/Value")->text(),
              core::FormatHelper::FormatGenericCountDown(localization, {}));
    // This is the current level's button, clickable until now: the end of the event closes it as
    // well.
    EXPECT_FALSE(Map().LevelButtons()[2].Get()->Interactable());
}

TEST_F(EventStrike5WindowsTest, AtlasNamesAndAMapWithoutItsPictureOrWithFewerLevelsThanButtons) {
    // The numbers agree with the first level divided by five in whole numbers: 10 / 5 = 2, 5 / 5 =
    // 1 and 3 / 5 = 0. The list from 3 to 7 shows that the last level does not decide, as 7 / 5
    // would give 1.
    const std::pair<std::vector<int>, const char*> names[] = {
        {{10, 11, 12, 13, 14}, "Strike5Back2.spriteatlas"},
        {{5, 6, 7, 8, 9}, "Strike5Back1.spriteatlas"},
        {{3, 4, 5, 6, 7}, "Strike5Back0.spriteatlas"}};
    for (const auto& [levels, name] : names) EXPECT_EQ(EventStrike5MapWindow::AtlasName(levels), name);

    BuildWindows();
    atlases.holding = true;
    // Three levels for five buttons. The request stays in the queue, so the map must report itself
    // as not yet loaded.
    Map().SetParams({Streak({5, 6, 7}, 0)});
    EXPECT_FALSE(Map().IsStrikeLoaded()) << "until the atlas arrives";
    // This list asks for the atlas ending in 1, which is not registered, so the answer is null.
    // The map logs it, takes its default picture and still counts as loaded; otherwise whoever
    // waits for it would go on waiting.
    atlases.Release();
    EXPECT_TRUE(Map().IsStrikeLoaded());
    EXPECT_EQ(Background(), "ground_meadow");
    EXPECT_TRUE(Logged("[EventStrike5MapWindow] Atlas sprite == null Strike5Back1.spriteatlas set sprite on default"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Map().LevelButtons()[i].Get()->gameObject().activeSelf(), i < 3) << i;

    // Atlases are still being held, yet the map is loaded right away: without levels there is no
    // atlas to wait for.
    Map().SetParams({Streak({}, 0)});
    EXPECT_TRUE(Map().IsStrikeLoaded());
    EXPECT_EQ(Background(), "ground_meadow");
    EXPECT_TRUE(Logged("[EventStrike5MapWindow] Event strike5_winter has no levels, map on default"));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Map().LevelButtons()[i].Get()->gameObject().activeSelf());
}

TEST_F(EventStrike5WindowsTest, TheWindowTakesTheSkinOfItsIdAndContinueOpensTheMapAtOnceOrAfterWaiting) {
    BuildWindows();
    // Both events of this test carry the same skin data and differ in their id, so the other panel
    // picture comes from the id.
    Open(Streak({10, 11, 12, 13, 14}, 0, "halloween_streak"));
    EXPECT_EQ(Window().gameObject().Find("Window")->GetComponent<platform::ui::Image>()->sprite(), "ui_window_panel_very_hard");
    EXPECT_TRUE(Window().gameObject().Find("Window/Continue")->activeSelf()) << "continue shown while it runs";
    EXPECT_TRUE(Window().gameObject().Find("Window/Close")->activeSelf());
    Window().OnCloseClick();
    StepSeconds(1.0f);

    auto streak = Streak({10, 11, 12, 13, 14}, 1);
    Open(streak);
    EXPECT_EQ(Window().gameObject().Find("Window")->GetComponent<platform::ui::Image>()->sprite(), "ui_window_panel");
    // Opening the event window has already passed the event to the map, so by the time Continue is
    // pressed there is usually nothing to wait for.
    EXPECT_TRUE(Map().IsStrikeLoaded()) << "the map prepared while the window showed";
    ASSERT_TRUE(Press(Window().gameObject(), "Window/Continue"));
    Step(30);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_TRUE(Map().IsShowing());
    // The map holds the very same event object, not a copy.
    EXPECT_EQ(Map().CurrentParams()->Strike5Event, streak);
    // Hidden again so that the map seen at the end of the test is really a new opening.
    Map().Hide();
    StepSeconds(1.0f);

    // A slow atlas: a warning each frame, then the map opens anyway.
    atlases.holding = true;
    // The levels are the same but the object is new, so the map has to ask for its atlas again,
    // and this time the answer is held back.
    auto later = Streak({10, 11, 12, 13, 14}, 1);
    Open(later);
    // Drops earlier messages so that the count below covers this wait alone.
    log.Clear();
    ASSERT_TRUE(Press(Window().gameObject(), "Window/Continue"));
    EXPECT_TRUE(Window().IsWaitingForMap());
    // Stops just short of the 3-second limit. StepSeconds returns the number of frames it ran, and
    // one warning per frame is expected, with one frame of tolerance.
    const int frames = StepSeconds(2.9f);
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_GE(CountLogged("[EventStrike5Window] EventStrike5MapWindow wait strike map."), frames - 1);
    // 2.9 + 0.2 = 3.1 seconds, past the limit: the wait is given up.
    StepSeconds(0.2f);
    EXPECT_TRUE(Logged("[EventStrike5Window] EventStrike5MapWindow Can't load strike map, break wait."));
    Step(30);
    EXPECT_TRUE(Map().IsShowing());
    // The atlas has still not been delivered, so the map opens with its default picture.
    EXPECT_EQ(Background(), "ground_meadow");

    Window().UpdateWindowSkin(false);
    EXPECT_FALSE(Logged("[EventStrike5Window] Can't find window skin"));
}

TEST_F(EventStrike5WindowsTest, ContinueWithoutThePackDownloadsItOrNamesWhatIsMissingAndStaysUnclickable) {
    BuildWindows();
    collector.loaded = false;
    // The same level as index 1 of the list used below, and the number expected in the download
    // request.
    saves.profile.SetStrikeLevel(11);
    struct Case {
        bool network;
        bool space;
        const char* dialog;
    };
    // Each of the first two cases has exactly one obstacle and names its dialog text. The last has
    // none, so it goes on to the download, marked by a null dialog.
    const Case cases[] = {{false, true, "ui.common.error.network"},
                          {true, false, "ui.common.error.no_free_space"},
                          {true, true, nullptr}};
    for (const Case& c : cases) {
        // Turns the two switches into one number for the failure message: 1 offline, 2 without
        // space, 3 with both available.
        SCOPED_TRACE(c.network * 2 + c.space);
        network.available = c.network;
        space.free = c.space;
        Open(Streak({10, 11, 12, 13, 14}, 1));
        ASSERT_TRUE(Press(Window().gameObject(), "Window/Continue"));
        Step(30);
        EXPECT_TRUE(Window().IsShowing());
        EXPECT_FALSE(Map().IsShowing());
        // The press locks the button in all three cases, which keeps a second press from starting
        // the same thing again.
        EXPECT_FALSE(Window().ContinueButton()->Interactable());
        if (c.dialog != nullptr) {
            ASSERT_TRUE(Dialog().IsShowing());
            EXPECT_EQ(Dialog().CurrentParams().HeaderText, "ui.common.error");
            EXPECT_EQ(Dialog().CurrentParams().DescriptionText, c.dialog);
            EXPECT_FALSE(Dialog().CurrentParams().AllowCloseButton);
            Dialog().OnClick(0);
            StepSeconds(1.0f);
            // Dismissing the dialog is not enough to unlock the button; that happens once the
            // window itself has closed.
            EXPECT_FALSE(Window().ContinueButton()->Interactable()) << "until the window hides";
            Window().OnCloseClick();
            StepSeconds(1.0f);
            EXPECT_TRUE(Window().ContinueButton()->Interactable());
        } else {
            // The list is not cleared between cases, so a single entry also shows that the two
            // failed cases asked for no download.
            ASSERT_EQ(LoadingPack().shown.size(), 1u);
            EXPECT_EQ(std::any_cast<int>(LoadingPack().shown[0][0]), 11);
            EXPECT_EQ(std::any_cast<ui::LevelPackType>(LoadingPack().shown[0][1]), ui::LevelPackType::EventsLevels);
            // Here the window stays open, and the end signal of the download unlocks the button
            // instead.
            project->Bus().Fire(ui::LoadingPackSignal{ui::LevelPackState::End});
            EXPECT_TRUE(Window().ContinueButton()->Interactable()) << "the download ended";
        }
    }
}

TEST_F(EventStrike5WindowsTest, TheStripShowsEachLevelAsDoneCurrentOrToCome) {
    // The smallest template that yields the component: one object with a Strike5Slot and no
    // children.
    nlohmann::json doc = {{"objects", {{{"name", "Strip"}, {"components", {{{"type", "Strike5Slot"}}}}}}}};
    Build([](DiContainer&) {});
    SceneObject& strip = platform::engine::Object::Instantiate(platform::engine::Template::Parse(doc.dump(), "strip"));
    auto& slot = *strip.GetComponent<ui::Strike5Slot>();
    // Keeps all fifteen objects in order of creation: five current marks, five for levels to come,
    // then five for finished ones.
    std::vector<SceneObject*> objects;
    for (auto* list : {&slot.LevelActives, &slot.LevelUnactives, &slot.LevelDone}) {
        for (int i = 0; i < 5; ++i) {
            SceneObject& o = SceneObject::Create("o" + std::to_string(objects.size()));
            list->push_back(platform::engine::ObjectRef<SceneObject>(&o));
            objects.push_back(&o);
        }
    }
    // The index counts from zero, so levels 0 and 1 are done, 2 is current, and 3 and 4 are still
    // to come.
    slot.SetLevel(2);
    std::string shown;
    for (SceneObject* o : objects) shown += o->activeSelf() ? '1' : '0';
    // Adjacent literals join into one string of fifteen digits, one group per list. Read by
    // column, each level has exactly one mark switched on.
    EXPECT_EQ(shown, "00100" "00011" "11000");
}

}  // namespace
}  // namespace ui_test
