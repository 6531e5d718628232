// The home screen's events scroll over the project-wide button pools made
// from the shipped templates: its entries and arrows, the event buttons'
// icons, countdown and windows, the sale button's start, first show by
// placement and tap, and the pools across a level and a menu that goes.
#include "app/flow/GameSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventManager.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleTime.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IPackCollector.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/EventWindowsByHand.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestWindows.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/events/HSEventButton.h"
#include "ui/menu/events/HSEventsScroll.h"
#include "ui/menu/events/HSSaleButton.h"
#include "ui/menu/events/HomeScreenPoolsInstaller.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/windows/sales/SaleWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::di::DiContainer;
using platform::engine::SceneObject;
using save::GameState;

// The tests drive a real events scroll by changing hand-set fakes and firing signals on the
// project container's bus, then read back what the scroll has put into its content. SetUp binds
// the fakes and builds the container with its button pools, and Menu() then makes a menu from JSON
// and gives its scroll those pools. The pools belong to the project and so outlive a menu: a test
// that replaces its menu disposes the scroll first, so that the buttons are parked before their
// parent is destroyed. Taps on a sale end in recording doubles, while taps on events end in
// windows from the support fixture.
class ScrollClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return now; }
    // Midnight of 2 June 2025, one day after the events built below start. Tests move it by hand,
    // so no countdown depends on real time.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2025} / 6 / 2};
};

// Gives back the key itself, so an assertion can name the text that was asked for without any
// language data.
class KeyTexts final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key); }
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        // The first argument goes into brackets and any others are dropped: key "a" with {"5",
        // "6"} gives "a(5)", and with no arguments plain "a". A countdown text therefore changes
        // when its first argument does.
        return std::string(key) + (args.empty() ? "" : "(" + args.front() + ")");
    }
};

// The flag answers just the two "is it loaded" questions. The rest reports finished work, so
// nothing waits for a download.
class ScrollPacks final : public online::IPackCollector {
public:
    bool IsLoadedCurrentLevelPack(online::EPackType) override { return loaded; }
    online::ECheckingPackState TryLoadNextLevelPack(online::EPackType) override { return online::ECheckingPackState::Complete; }
    online::ECheckingPackState TryLoadLevelPack(int, online::EPackType) override { return online::ECheckingPackState::Complete; }
    bool IsLoadedAllLevelPacks() override { return true; }
    bool IsLoadingAllLevelPacks() override { return false; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int, online::EPackType) override { return loaded; }
    void RemoveAllPack() override {}
    std::map<std::string, std::string> GetLastLoadInfo() override { return {}; }
    // Loaded by default, so a streak in progress can open its map; a test clears it to see the tap
    // fall back to the streak window.
    bool loaded = true;
};

// A null sale means that none runs. Saving writes nothing and is just counted, so a test can
// compare the count before and after a refresh.
struct ScrollSales final : meta::ISaleManager {
    void SaveSales() override { ++saves; }
    std::shared_ptr<meta::SaleV2> GetActiveSale() const override { return active; }
    void Skip() override {}
    std::shared_ptr<meta::SaleV2> active;
    int saves = 0;
};

// The current state stays Menu. What varies is where the player came from: Empty stands for a
// fresh launch and Victory for a return from a level, and that decides whether a sale may open by
// itself.
struct ScrollGameState final : app::IGameStateSource {
    GameState GetCurrentState() const override { return GameState::Menu; }
    GameState GetPreviousState() const override { return previous; }
    GameState previous = GameState::Empty;
};

// The fakes are plain members that tests change directly. A change made before Menu() is picked up
// by the first fill, a later one when the matching signal is fired.
class EventsScrollTest : public test_support::HostFixture {
protected:
    // The order matters: component types are registered before any template that names them is
    // instantiated, and signals and bindings are declared before the container is built.
    void SetUp() override {
        // RectTransform stands for the whole set of UI components: if the host already knows it,
        // the set is not registered a second time.
        if (!host().Components().Contains("RectTransform")) platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        // The event windows get their own bus, apart from the project bus on which the tests fire
        // their signals.
        eventWindows.emplace(host(), windowBus, windows, &clock);
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        DiContainer& c = project;
        test_support::DeclareProjectWindowSignals(c);
        c.DeclareSignal<app::GameStateStartChangeSignalPtr>();
        c.DeclareSignal<meta::EventUpdatedSignal>();
        c.DeclareSignal<meta::SaleManagerUpdatedSignal>();
        c.DeclareSignal<meta::SaleCustomArtUpdated>();
        c.DeclareSignal<meta::PremiumMarketIAPPurchaseSignal>();
        // The bindings from here on hand the container objects that the fixture owns, so a change
        // to a fake is seen by whatever resolved it.
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Bind<ui::WindowManager>().FromInstance(windows.common);
        c.Bind<ui::MenuWindowManager>().FromInstance(windows.menu);
        c.Bind<core::ILocalizationSystem>().FromInstance(texts);
        c.Bind<online::INetworkTimeManager>().FromInstance(clock);
        c.Bind<online::IPackCollector>().FromInstance(packs);
        c.Bind<meta::ISaleManager>().FromInstance(sales);
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        // The two paths name the shipped button templates, so the tests run against the real
        // prefabs and fail if these lose a part such as Timer/Text.
        c.Install<ui::HomeScreenPoolsInstaller>(ui::HomeScreenPoolsInstallerSettings{"ui/menu/HSSaleButton", "ui/menu/HSEventButton"});
        c.Build();
        // The sale windows are not built here: doubles take what the sale button opens.
        test_support::RegisterRecordingWindows(windows.menu, windows.Bus(), {ui::SaleWindow::ClassName, ui::SaleCustomWindow::ClassName});
        // One skin serves all the events of a test, so this name applies to each of them.
        skin.Animation.IconAnimationName = "open";
    }
    // Goes from user to owner: the scroll gives its buttons back while the pools still exist, then
    // the container goes, and the host last. The scroll is null when a test made no menu or has
    // already disposed of it.
    void TearDown() override {
        if (scroll != nullptr) scroll->Dispose();
        if (!project.IsDisposed()) project.Dispose();
        HostFixture::TearDown();
    }

    // A menu with the scroll, filled at once as its context's initialisation does.
    ui::HSEventsScroll& Menu() {
        // The references inside the template are full paths from the root,
        // "Menu/EventsScroll/...", whereas Find() on the instance starts below the root,
        // "EventsScroll/...". Renaming a node means changing both.
        const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Menu",
          "components": [{"type": "RectTransform"}],
          "children": [{"name": "EventsScroll",
            "components": [{"type": "RectTransform"}, {"type": "HSEventsScroll", "_scrollRect": "Menu/EventsScroll/Scroll",
              "_upButton": "Menu/EventsScroll/Up", "_downButton": "Menu/EventsScroll/Down"}],
            "children": [
              {"name": "Scroll", "components": [{"type": "RectTransform"}, {"type": "ScrollRect", "content": "Menu/EventsScroll/Scroll/Content"}],
               "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
              {"name": "Up", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]},
              {"name": "Down", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]}]}]}]})",
                                                              "menu");
        // A second call overwrites this pointer and the scroll's, so the earlier menu has to be
        // disposed and destroyed before it.
        menu = &platform::engine::Object::Instantiate(prefab);
        scroll = menu->Find("EventsScroll")->GetComponent<ui::HSEventsScroll>();
        // The pools come from the container and not from the menu, which is what lets the next
        // menu reuse the same buttons.
        scroll->Construct(project.Bus(), &sales, &events, SalePool(), EventPool());
        // Fills the scroll at once from the current sale and events, so tests that set these first
        // need no signal.
        scroll->Initialize();
        return *scroll;
    }
    ui::HSSaleButton::Pool& SalePool() { return project.Resolve<ui::HSSaleButton::Pool>(); }
    ui::HSEventButton::Pool& EventPool() { return project.Resolve<ui::HSEventButton::Pool>(); }

    // Makes an active event that runs from 1 June for 48 hours. With the clock at 2 June that
    // leaves 24 hours, so it is neither planned nor finished unless a test changes it.
    template <class TEvent>
    std::shared_ptr<TEvent> Event(meta::EEventType type, std::string id = {}) {
        auto event = std::make_shared<TEvent>();
        // The counter moves only when no id is given, so ids follow the order of creation: the
        // first event is "event1", the second "event2", even if that one is later left out of the
        // scroll.
        event->Id = id.empty() ? "event" + std::to_string(++made) : id;
        event->EventType = type;
        event->EventState = meta::EEventState::Active;
        event->StartDate = event->ActivateDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
        event->TimeDuration = 48h;
        // The event gets a pointer to the fixture's skin, which lives as long as the test.
        event->SetSkin(&skin);
        return event;
    }
    std::shared_ptr<meta::EventCollectItemOnLevel> Keys() {
        return Event<meta::EventCollectItemOnLevel>(meta::EEventType::CollectItemOnLevel);
    }
    // The level index decides what a tap opens: 0 is a streak not yet begun, a higher one is a
    // streak in progress.
    std::shared_ptr<meta::EventStrikeFive> Streak(int level) {
        auto streak = Event<meta::EventStrikeFive>(meta::EEventType::StrikeFive);
        streak->CurrentLevel = level;
        return streak;
    }
    // Has no start date, so showing it is what starts it. The default placement does not open its
    // window in the fixture's default state, a launch, so tests about other things are not
    // disturbed by it.
    std::shared_ptr<meta::SaleV2> Sale(meta::EPlacement placement = meta::EPlacement::AfterLevel) {
        auto sale = std::make_shared<meta::SaleV2>();
        sale->Name = "welcome";
        sale->Placement = placement;
        sale->Duration = std::chrono::hours(2);
        // Two products, so a report that lists them all can be told from one that names just the
        // product on offer. They also make product index 5 lie past the end.
        for (const char* id : {"sale_1", "sale_2"}) {
            auto product = std::make_shared<meta::SaleManager::Sale>();
            product->Id = id;
            product->AnalyticsPrice = "1.99";
            // Ready for purchase, without which a tap opens no window.
            product->IsInitialized = true;
            sale->Products.push_back(product);
        }
        return sale;
    }
    // Tells the scroll to read the event list again; tests call it after they change the list
    // under a menu that is already up.
    void Announce() { project.Bus().Fire(meta::EventUpdatedSignal{}); }
    // Reads the names in child order, which is the order on screen, so it checks the sequence as
    // well as the content. Each event button found must hold an event: one parked but left in the
    // content would be dereferenced as null here.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        SceneObject& content = *scroll->Content();
        for (int i = 0; i < content.childCount(); ++i) {
            SceneObject& child = content.GetChild(i);
            if (auto* sale = child.GetComponent<ui::HSSaleButton>()) names.push_back("sale " + sale->SaleName());
            if (auto* event = child.GetComponent<ui::HSEventButton>()) names.push_back(event->CurrentEvent()->GetId());
        }
        return names;
    }
    // Looks at the object's own flag and not at its parents', so an arrow is judged separately
    // from the scroll around it.
    bool Shown(const char* path) const { return menu->Find(path)->activeSelf(); }
    // Takes the base component because the sale and event buttons both keep their text under
    // Timer/Text.
    static std::string TextOf(platform::engine::Component& button) {
        return button.gameObject().Find("Timer/Text")->GetComponent<platform::ui::Text>()->text();
    }
    static std::string IconOf(ui::HSEventButton& button) {
        return button.gameObject().GetComponent<platform::ui::Image>()->sprite();
    }
    // Asks for the plain sale window alone; the custom one is a separate type and has to be asked
    // for by itself.
    bool SaleWindowShows() { return windows.menu.IsShowingWindow<ui::SaleWindow>(); }

    // Declared before the log system that is constructed with it, and so destroyed after it.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    platform::signals::SignalBus windowBus;
    test_support::StandaloneWindows windows;
    std::optional<test_support::EventWindowsByHand> eventWindows;
    test_support::FakeEventManager events;
    ScrollSales sales;
    ScrollPacks packs;
    ScrollGameState gameState;
    ScrollClock clock;
    KeyTexts texts;
    test_support::AnalyticsWire analytics;
    meta::EventSkin skin;
    // Declared after the objects bound to it by instance, so that it is destroyed before them.
    DiContainer project;
    SceneObject* menu = nullptr;
    ui::HSEventsScroll* scroll = nullptr;
    int made = 0;
};

// Walks the entry count from none through two and three to four, since the arrows depend on the
// count of shown entries and not on the length of the manager's list.
TEST_F(EventsScrollTest, TheEntriesAreTheSaleThenTheActiveEventsAndTheArrowsShowAboveThree) {
    Menu();
    EXPECT_FALSE(Shown("EventsScroll/Scroll")) << "nothing runs: the scroll hides";

    auto first = Keys();
    auto planned = Keys();
    planned->EventState = meta::EEventState::Planned;
    auto third = Keys();
    // The planned event takes the id "event2" and the list also holds a null. Neither may produce
    // an entry, so four items give two.
    std::vector<std::shared_ptr<meta::IEvent>> current = {first, planned, nullptr, third};
    events.SetCurrentEvents(current);
    Announce();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"event1", "event3"})) << "active events only, in the manager's order";
    EXPECT_TRUE(Shown("EventsScroll/Scroll"));
    EXPECT_FALSE(Shown("EventsScroll/Up"));

    // Now the list has five items but three entries, the last count without arrows.
    current.push_back(Keys());
    events.SetCurrentEvents(current);
    Announce();
    EXPECT_EQ(scroll->EventButtons().size(), 3u);
    EXPECT_FALSE(Shown("EventsScroll/Up")) << "exactly three entries show no arrows";

    sales.active = Sale();
    // Marks the sale as already seen, which keeps its window from opening by itself during the
    // test.
    sales.active->IsFirstShow = true;
    project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"event1", "event3", "event4", "sale welcome"}))
        << "a later sale refresh puts the sale after the events";
    EXPECT_TRUE(Shown("EventsScroll/Up"));
    EXPECT_TRUE(Shown("EventsScroll/Down"));

    // The scroll has to give back its buttons before the menu is destroyed, or they would go with
    // it as its children. The pointer is cleared so that TearDown does not dispose a scroll that
    // is gone.
    scroll->Dispose();
    scroll = nullptr;
    platform::engine::Object::DestroyImmediate(menu);
    Menu();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"sale welcome", "event1", "event3", "event4"}))
        << "at start the sale comes first";
    // Counts active and parked buttons together: had the second menu made its own, there would be
    // six.
    EXPECT_EQ(EventPool().NumTotal(), 3) << "the same buttons again";
}

TEST_F(EventsScrollTest, ACustomSaleWaitsForItsArtAndAPurchaseRefreshesTheSale) {
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    sales.active->IsCustomSale = true;
    // Each call makes a separate art object, so that the pictures can arrive one by one.
    auto picture = [] { return std::make_shared<meta::SaleCustomArt>("art.png"); };
    meta::CustomSaleSettings settings;
    settings.WindowImage = picture();
    sales.active->CustomSaleSettings = settings;
    for (auto& product : sales.active->Products) {
        auto pack = std::make_shared<meta::CustomPackSettings>();
        pack->PackImage = picture();
        pack->BuyImage = picture();
        pack->PremiumMarketImage = picture();
        product->CustomPackSettings = pack;
    }
    // An art counts as arrived once it holds a texture; an empty texture object is enough.
    auto arrive = [](const meta::SaleArtPtr& art) { art->CustomArtTexture2D = std::make_shared<platform::image::Texture2D>(); };
    // Leaves just the window's picture outstanding, to show that a single missing one holds back
    // the whole sale.
    for (const auto& art : sales.active->GetSaleCustomArts()) {
        if (art != sales.active->CustomSaleSettings->WindowImage) arrive(art);
    }
    Menu();
    EXPECT_TRUE(scroll->SaleButtons().empty()) << "its art is still downloading";
    arrive(sales.active->CustomSaleSettings->WindowImage);
    // The texture alone changes nothing in the scroll; this signal makes it look at the sale
    // again.
    project.Bus().Fire(meta::SaleCustomArtUpdated{});
    ASSERT_EQ(scroll->SaleButtons().size(), 1u);

    sales.active = nullptr;
    // Uses the purchase signal in place of the sale manager's own, as the scroll has to refresh on
    // both. With no events either, the empty scroll then hides.
    project.Bus().Fire(meta::PremiumMarketIAPPurchaseSignal{});
    EXPECT_TRUE(scroll->SaleButtons().empty());
    EXPECT_FALSE(Shown("EventsScroll/Scroll"));
}

TEST_F(EventsScrollTest, EventButtonsShowTheirKindsIconAndCountDownToTheClaim) {
    auto keys = Keys();
    // 25 hours from 1 June end at 01:00 on 2 June, one hour after the clock's start.
    keys->TimeDuration = 24h + 1h;
    auto story = Keys();
    // The type stays the one the key event has, so a different icon can come just from the id.
    story->Id = "halloween_manor";
    auto streak = Streak(0);
    events.SetCurrentEvents({keys, story, streak});
    Menu();
    // A reference to the scroll's own list, so it follows each refresh below. The button pointers
    // in it have to be read anew after a refresh.
    const auto& buttons = scroll->EventButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(IconOf(*buttons[0]), "ItemKey");
    EXPECT_EQ(IconOf(*buttons[1]), "evidence_butler_1") << "the seasonal icon by its id, whatever its type";
    EXPECT_EQ(IconOf(*buttons[2]), "ui_star_filled");

    events.SetCurrentEvents({keys});
    Announce();
    // A kind without an icon record logs and keeps the previous picture
    // (the pool hands out the button just returned).
    auto odd = Keys();
    // A value for which there is no icon record. As the returned button is taken again, the key
    // icon left on it shows that the picture was not touched.
    odd->EventType = static_cast<meta::EEventType>(7);
    events.SetCurrentEvents({odd});
    Announce();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(IconOf(*buttons[0]), "ItemKey");

    events.SetCurrentEvents({keys});
    Announce();
    // The text is written by the button's update, so a frame has to pass before it is read.
    Step();
    const std::string first = TextOf(*buttons[0]);
    EXPECT_NE(first.find("ui.common.countdown"), std::string::npos) << first;
    // From one hour left to 59 minutes, enough to change the argument of the countdown text.
    clock.now += 1min;
    Step();
    EXPECT_NE(TextOf(*buttons[0]), first);
    // 61 minutes have now passed of the hour that was left, so the event is over: the text turns
    // into the claim and the timer stops.
    clock.now += 1h;
    Step();
    EXPECT_EQ(TextOf(*buttons[0]), "ui.common.claim");
    EXPECT_FALSE(buttons[0]->IsTimerTicking());
}

TEST_F(EventsScrollTest, EventButtonTapsOpenTheirKindsWindow) {
    auto keys = Keys();
    auto started = Streak(1);
    auto fresh = Streak(0);
    // This order fixes the indices used below: 0 the keys, 1 the streak in progress, 2 the new
    // streak.
    events.SetCurrentEvents({keys, started, fresh});
    Menu();
    // The map receives its parameters one frame after the fill, not during it.
    Step();
    ASSERT_NE(eventWindows->map->CurrentParams(), nullptr) << "the map got the streak in progress one frame later";
    EXPECT_EQ(eventWindows->map->CurrentParams()->Strike5Event, started);

    const auto& buttons = scroll->EventButtons();
    buttons[0]->Click();
    EXPECT_TRUE(eventWindows->collect->IsShowing());
    // Hides the window of one tap before the next, so that each expectation can be met just by its
    // own tap.
    windows.menu.HideAll();
    buttons[1]->Click();
    EXPECT_TRUE(eventWindows->map->IsShowing()) << "with progress: the map";
    windows.menu.HideAll();
    buttons[2]->Click();
    EXPECT_TRUE(eventWindows->streak->IsShowing()) << "level index 0: the streak window";
    windows.menu.HideAll();
    // The same button that opened the map before now falls back to the streak window, so progress
    // alone is not enough for the map.
    packs.loaded = false;
    buttons[1]->Click();
    EXPECT_TRUE(eventWindows->streak->IsShowing()) << "its pack not loaded: the streak window";
}

TEST_F(EventsScrollTest, ASaleOpensItselfTheFirstTimeByItsPlacement) {
    // The third field is the sale's IsFirstShow flag before the refresh, where true means it has
    // already been shown once.
    struct Case {
        GameState previous;
        meta::EPlacement placement;
        bool firstShown;
        bool opens;
    };
    // A launch sale opens when the previous state is Empty and an after-level sale when it is
    // Victory. The second row crosses the two, and the last row has been seen before.
    const Case cases[] = {
        {GameState::Empty, meta::EPlacement::Launch, false, true},
        {GameState::Empty, meta::EPlacement::AfterLevel, false, false},
        {GameState::Victory, meta::EPlacement::AfterLevel, false, true},
        {GameState::Victory, meta::EPlacement::Launch, true, false},
    };
    for (const Case& c : cases) {
        // Packs both enums into one number, the previous state in the tens, to name the failing
        // row.
        SCOPED_TRACE(static_cast<int>(c.previous) * 10 + static_cast<int>(c.placement));
        windows.menu.HideAll();
        gameState.previous = c.previous;
        // A new sale for each row, so no flag or time stamp is carried over from the row before.
        sales.active = Sale(c.placement);
        sales.active->IsFirstShow = c.firstShown;
        // The counter runs on through all the rows, so each row compares against its own starting
        // value.
        const int saves = sales.saves;
        project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
        // In the first row no menu exists yet, so the signal reaches no scroll and the first fill
        // decides. The later rows decide through the signal, so both routes are covered.
        if (scroll == nullptr) Menu();
        EXPECT_EQ(SaleWindowShows(), c.opens);
        // An opening is saved exactly once, together with the flag and the time checked below; a
        // sale that stays closed causes no save.
        EXPECT_EQ(sales.saves, saves + (c.opens ? 1 : 0));
        EXPECT_EQ(sales.active->IsFirstShow, c.firstShown || c.opens);
        EXPECT_EQ(sales.active->LastShowTime == clock.now, c.opens);
    }
    // Seen once, it never opens by itself again.
    windows.menu.HideAll();
    project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_FALSE(SaleWindowShows());
}

TEST_F(EventsScrollTest, ASalesStartIsGivenOnceAndARebuildKeepsItsEnd) {
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    Menu();
    // Taken as a copy after the first fill, which gave the sale its start, so that later refreshes
    // can be compared with it.
    const core::DateTime start = sales.active->StartDate;
    EXPECT_EQ(start, clock.now) << "a sale without a start starts now";
    EXPECT_EQ(scroll->SaleButtons()[0]->FinishTime(), start + 2h);

    // The start was 00:00 and the end 02:00. Were the start set again at this refresh, the end
    // would move to 02:30.
    clock.now += 30min;
    project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_EQ(sales.active->StartDate, start) << "a rebuild does not move the start";
    EXPECT_EQ(scroll->SaleButtons()[0]->FinishTime(), start + 2h);

    // One hour before the first start: the sale now runs from 23:00 to 01:00, and with the clock
    // at 00:30 half an hour is left.
    const core::DateTime trigger = start - 1h;
    sales.active->TriggerDate = trigger;
    project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_EQ(sales.active->StartDate, trigger) << "a trigger date is the start";

    // The countdown runs to the end and stops there; an infinite sale shows its sign.
    Step();
    // Fetched after the refresh, because a refresh rebuilds the buttons and one taken earlier may
    // no longer stand for this sale.
    ui::HSSaleButton& button = *scroll->SaleButtons()[0];
    EXPECT_NE(TextOf(button).find("ui.common.countdown"), std::string::npos);
    // Exactly the end, 01:00: the timer stops at that moment and not a tick later.
    clock.now = trigger + 2h;
    Step();
    EXPECT_FALSE(button.IsTimerTicking());
    // The end has already passed, yet an infinite sale ignores it. The sign is set while the
    // button is filled, so no frame is needed before reading it.
    sales.active->IsInfiniteSale = true;
    project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_EQ(TextOf(*scroll->SaleButtons()[0]), "∞");

    // Without a product to offer the button hides.
    sales.active->ProductIndex = 5;
    project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_FALSE(scroll->SaleButtons()[0]->gameObject().activeSelf());
}

TEST_F(EventsScrollTest, ASaleTapReportsAndOpensItsWindowOnlyForAReadyProduct) {
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    // The product on offer is the first one, so its state alone decides whether the tap opens a
    // window.
    sales.active->Products[0]->IsInitialized = false;
    Menu();
    ui::HSSaleButton& button = *scroll->SaleButtons()[0];
    button.Click();
    EXPECT_FALSE(SaleWindowShows()) << "the product is not ready";
    EXPECT_EQ(sales.active->LastShowTime, clock.now) << "stamped without a window";
    // The click names all the sale's products, while the SaleEnabled report below ends with the
    // one on offer. Both go out although no window opens.
    EXPECT_EQ(analytics.EventLines(), (std::vector<std::string>{"sale_chest_click name=welcome product_id=sale_1,sale_2"}));
    ASSERT_EQ(analytics.reports().size(), 1u);
    EXPECT_EQ(analytics.reports()[0].Operation, "SaleEnabled");
    EXPECT_EQ(analytics.reports()[0].Values.back(), "sale_1");

    // The button reads the sale at the moment of the tap, so this change and the custom flag below
    // need no refresh signal.
    sales.active->Products[0]->IsInitialized = true;
    button.Click();
    EXPECT_TRUE(SaleWindowShows());
    windows.menu.HideAll();
    sales.active->IsCustomSale = true;
    button.Click();
    EXPECT_TRUE(windows.menu.IsShowingWindow<ui::SaleCustomWindow>());

    // A sale that offers no product any more: the tap reports the click and stamps, nothing else.
    windows.menu.HideAll();
    // Drops what the earlier taps reported, so the counts below belong to the last tap alone.
    analytics.Clear();
    sales.active->ProductIndex = 5;
    // Moves the clock so that the new stamp differs from the one the earlier taps left.
    clock.now += 1min;
    button.Click();
    EXPECT_TRUE(analytics.reports().empty()) << "no product: no SaleEnabled";
    EXPECT_EQ(analytics.EventLines().size(), 1u);
    EXPECT_EQ(sales.active->LastShowTime, clock.now);
    EXPECT_FALSE(windows.menu.IsShowingAny());
}

// Covers the two ways in which buttons leave a menu: a level starts while the menu stays, or the
// menu is destroyed with its buttons still in use.
TEST_F(EventsScrollTest, ALevelAndAMenuThatGoesReturnTheButtonsToTheirPools) {
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    events.SetCurrentEvents({Keys(), Streak(0)});
    Menu();
    ASSERT_EQ(EventPool().NumActive(), 2);
    auto state = std::make_shared<app::GameStateStartChangeSignal>();
    // The start of loading is what empties the scroll, before any level runs.
    state->NewGameState = GameState::LevelLoading;
    project.Bus().Fire(state);
    EXPECT_EQ(EventPool().NumActive(), 0);
    EXPECT_EQ(SalePool().NumActive(), 0);
    EXPECT_EQ(scroll->Content()->childCount(), 0) << "nothing stays attached to the menu while a level runs";

    // The same scroll still listens after it was emptied, and these two signals fill it again,
    // first with the events and then with the sale.
    Announce();
    project.Bus().Fire(meta::SaleManagerUpdatedSignal{});
    // These references read null once their object is destroyed, where plain pointers would
    // dangle; that makes survival testable.
    std::vector<platform::engine::ObjectRef<SceneObject>> spawned;
    for (auto* button : scroll->EventButtons()) spawned.emplace_back(&button->gameObject());
    spawned.emplace_back(&scroll->SaleButtons()[0]->gameObject());

    // The menu goes without a level: disposing its scroll parks the buttons first.
    scroll->Dispose();
    scroll = nullptr;
    platform::engine::Object::DestroyImmediate(menu);
    for (const auto& object : spawned) {
        ASSERT_NE(object.Get(), nullptr) << "a parked button outlives the menu";
        EXPECT_FALSE(object.Get()->activeSelf());
        // A parked event button must have let go of its event. The sale button has no such
        // component, so for it the expression gives null and just the inactive state is checked.
        EXPECT_EQ(object.Get()->GetComponent<ui::HSEventButton>() != nullptr
                      ? object.Get()->GetComponent<ui::HSEventButton>()->CurrentEvent()
                      : nullptr,
                  nullptr);
    }
    EXPECT_EQ(EventPool().NumInactive(), 2);
    EXPECT_EQ(SalePool().NumInactive(), 1);
    Menu();
    // Two before and two now: the parked buttons were taken out again and none were made.
    EXPECT_EQ(EventPool().NumTotal(), 2) << "the next menu takes the same buttons";
    EXPECT_EQ(SalePool().NumTotal(), 1);
    EXPECT_EQ(Entries().size(), 3u);
}

}  // namespace
