// A tab strip from a template through the container: validation of the
// default tab, clicks through the tabs' buttons, the current tab and the
// tab-click event, the tabs' looks (states) and their font materials.
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/tabs/WindowTab.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace ui_test {
namespace {

using nlohmann::json;

json Rect() { return {{"type", "RectTransform"}}; }
// The components arrive by value, so putting the RectTransform in front changes only this copy.
// Callers pass an array: {{{"type", "Text"}}} is a list of one object, whereas {{"type", "Text"}}
// would be the object itself.
json Node(const std::string& name, json components = json::array(), json children = json::array()) {
    components.insert(components.begin(), Rect());
    return {{"name", name}, {"components", components}, {"children", children}};
}

// A strip "Strip" of tabs Tab<i> with two looks each (State0, State1, each
// with its Content and Caption), a page Page<i> per tab and a shared Shadow
// that only tab 0 switches.
platform::engine::Template StripTemplate(const std::vector<bool>& defaults, bool withController = true) {
    json tabs = json::array();
    json children = json::array();
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const std::string tab = "Tab" + std::to_string(i);
        // References between components are written from the template's root, so they begin with
        // "Strip/". The test's Part helper searches from the strip itself and leaves that prefix
        // out.
        const std::string path = "Strip/" + tab;
        tabs.push_back(path);
        json states = json::array();
        json tabChildren = json::array({Node("Foreground")});
        for (int s = 0; s < 2; ++s) {
            const std::string state = "State" + std::to_string(s);
            states.push_back({{"TabState", path + "/" + state},
                              {"TabContent", path + "/" + state + "/Content"},
                              {"TabText", path + "/" + state + "/Caption"}});
            tabChildren.push_back(
                Node(state, json::array(), json::array({Node("Content"), Node("Caption", {{{"type", "Text"}}})})));
        }
        // Every tab names the shadow, but _isContentShadow is true for tab 0 alone. The cast on
        // the default flag gives the JSON a plain bool, because indexing a vector<bool> may yield
        // a proxy object.
        json windowTab = {{"type", "WindowTab"},
                          {"_button", path},
                          {"_tabContent", json::array({"Strip/Page" + std::to_string(i)})},
                          {"_foreground", path + "/Foreground"},
                          {"_isContentShadow", i == 0},
                          {"_contentShadow", "Strip/Shadow"},
                          {"_activeTabTextMaterial", "Fonts/Active"},
                          {"_inactiveTabTextMaterial", "Fonts/Inactive"},
                          {"_isDefaultTab", static_cast<bool>(defaults[i])},
                          {"_tabStateSettings", states}};
        // Leaving this out breaks only the link from the tab to its strip; the strip still lists
        // the tab.
        if (withController) windowTab["_windowTabsController"] = "Strip";
        children.push_back(Node(tab, {{{"type", "Button"}}, {{"type", "UIButton2022"}}, windowTab}, tabChildren));
        // A page is a sibling of its tab, not a child, so it can show or hide independently of the
        // tab's own object.
        children.push_back(Node("Page" + std::to_string(i)));
    }
    children.push_back(Node("Shadow"));
    json strip = Node("Strip", {{{"type", "WindowTabsController"}, {"_windowTabs", tabs}}}, children);
    // Goes through JSON text, so the strip is parsed like a template read from a file.
    return platform::engine::Template::Parse(json{{"objects", json::array({strip})}}.dump(), "strip");
}

class WindowTabsTest : public WindowFixture {
protected:
    WindowTabsTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
        });
    }

    // Returns the strip before Initialize, so a test can look at the untouched state or expect
    // Initialize to throw. The helpers below work on the strip made last.
    ui::WindowTabsController& Make(const std::vector<bool>& defaults) {
        SceneObject& object = project->InstantiatePrefab(StripTemplate(defaults));
        strip = object.GetComponent<ui::WindowTabsController>();
        clicks = 0;
        // Subscribes before the test calls Initialize, so an event raised during initialization
        // would be counted as well. The token is kept in a member beyond this call.
        click = strip->onTabClick().Add([this] { ++clicks; });
        return *strip;
    }
    SceneObject& Part(const std::string& path) { return *strip->gameObject().Find(path); }
    bool Active(const std::string& path) { return Part(path).activeSelf(); }
    void Click(int tab) {
        // Invokes the plain Button on the tab's object and then runs a step before the test looks
        // at the result.
        Part("Tab" + std::to_string(tab)).GetComponent<platform::ui::Button>()->onClick().Invoke();
        Step();
    }
    // Reads the caption of one particular look, current or not: Material(1, 0) is the font
    // material of Tab1/State0/Caption.
    std::string Material(int tab, int state) {
        return Part("Tab" + std::to_string(tab) + "/State" + std::to_string(state) + "/Caption")
            .GetComponent<platform::ui::Text>()
            ->material()
            .name();
    }
    // Which pages show, by tab.
    std::vector<bool> Pages() {
        // With three tabs and the middle one current this gives {false, true, false}, so a single
        // comparison proves both that the right page shows and that the others do not.
        std::vector<bool> pages;
        for (int i = 0; i < strip->TabCount(); ++i) pages.push_back(Active("Page" + std::to_string(i)));
        return pages;
    }

    // Stands before the log system so that it is destroyed after it.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    ui::WindowTabsController* strip = nullptr;
    int clicks = 0;
    platform::engine::CallbackToken click;
};

TEST_F(WindowTabsTest, InitializeShowsTheDefaultTabAndRaisesNoEvent) {
    auto& tabs = Make({false, true, false});
    // -1 means that no tab has been chosen yet.
    EXPECT_EQ(tabs.CurrentTabIndex(), -1);
    tabs.Initialize();
    Step();
    EXPECT_EQ(tabs.CurrentTabIndex(), 1);
    EXPECT_EQ(tabs.DefaultTabIndex(), 1);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Active("Tab1/Foreground"));
    EXPECT_FALSE(Active("Tab0/Foreground"));
    EXPECT_FALSE(Active("Shadow"));  // only tab 0 switches it
    EXPECT_TRUE(tabs.Tab(1)->IsActive());
    EXPECT_FALSE(tabs.Tab(0)->IsActive());
    // The material follows whether the tab is current: tab 1's caption gets the active one and tab
    // 0's the inactive one, although both are in look 0.
    EXPECT_EQ(Material(1, 0), "Fonts/Active");
    EXPECT_EQ(Material(0, 0), "Fonts/Inactive");
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowTabsTest, AStripWithoutExactlyOneDefaultTabThrowsNamingTheStrip) {
    struct Case {
        std::vector<bool> defaults;
        const char* message;
    };
    // The "(Clone)" in the expected messages comes from instantiating the template, whose object
    // is named just "Strip".
    for (const Case& c : {Case{{true, false, true}, "[WindowTabsController] Multiple default tabs detected at window: Strip(Clone)"},
                          Case{{false, false}, "[WindowTabsController] No default tabs detected at window: Strip(Clone)"}}) {
        auto& tabs = Make(c.defaults);
        try {
            tabs.Initialize();
            ADD_FAILURE() << c.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The check fails before a tab is chosen, so the strip is left as it was made.
        EXPECT_EQ(tabs.CurrentTabIndex(), -1);
    }
}

TEST_F(WindowTabsTest, ATabWithoutItsStripFailsWhenInjected) {
    try {
        // The failure is expected from the instantiation itself, where injection happens; no
        // Initialize is needed. The search for a substring allows the message to carry further
        // text around it.
        project->InstantiatePrefab(StripTemplate({true}, false));
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("[WindowTab] Controller of tab not found for window: Tab0"),
                  std::string::npos)
            << e.what();
    }
}

// The running count is the thread of this test: two clicks on tab 2 give 2, SetCurrentTab(1) gives
// 3, the two indexes out of range leave it at 3, SetDefaultTab gives 4, the click on tab 1 gives
// 5, and the second Initialize adds nothing.
TEST_F(WindowTabsTest, AClickSwitchesThePagesAndAClickOnTheCurrentTabOnlyRaisesTheEvent) {
    auto& tabs = Make({true, false, false});
    tabs.Initialize();
    EXPECT_TRUE(Active("Shadow"));
    Click(2);
    EXPECT_EQ(tabs.CurrentTabIndex(), 2);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true}));
    // Tab 0 switched the shadow on, and leaving tab 0 has to switch it off again.
    EXPECT_FALSE(Active("Shadow"));
    EXPECT_EQ(Material(2, 0), "Fonts/Active");
    EXPECT_EQ(Material(0, 0), "Fonts/Inactive");
    EXPECT_EQ(clicks, 1);
    Click(2);
    EXPECT_EQ(tabs.CurrentTabIndex(), 2);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks, 2);

    // A change made from code raises the event just as a click does, so listeners cannot tell the
    // two apart.
    tabs.SetCurrentTab(1);
    EXPECT_EQ(tabs.CurrentTabIndex(), 1);
    tabs.SetCurrentTab(3);  // out of range
    tabs.SetCurrentTab(-1);
    EXPECT_EQ(tabs.CurrentTabIndex(), 1);
    EXPECT_EQ(clicks, 3);
    tabs.SetDefaultTab();
    EXPECT_EQ(tabs.CurrentTabIndex(), 0);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Active("Shadow"));
    EXPECT_EQ(clicks, 4);

    // A window resets its strip when it closes.
    Click(1);
    // Initialize may be called again on a used strip: it goes back to the default tab and, unlike
    // SetDefaultTab, raises no event.
    tabs.Initialize();
    EXPECT_EQ(tabs.CurrentTabIndex(), 0);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(clicks, 5);
}

TEST_F(WindowTabsTest, SetTabStateSwitchesTheLookOfATabThatIsNotCurrent) {
    auto& tabs = Make({true, false});
    tabs.Initialize();
    // The first argument is the tab and the second its look. Only the look changes: tab 0 stays
    // current, so the caption now showing on tab 1 takes the inactive material.
    tabs.SetTabState(1, 1);
    EXPECT_EQ(tabs.CurrentTabIndex(), 0);
    EXPECT_EQ(tabs.Tab(1)->CurrentStateIndex(), 1);
    EXPECT_FALSE(Active("Tab1/State0"));
    EXPECT_FALSE(Active("Tab1/State0/Content"));
    EXPECT_TRUE(Active("Tab1/State1"));
    EXPECT_TRUE(Active("Tab1/State1/Content"));
    EXPECT_EQ(Material(1, 1), "Fonts/Inactive");

    // Indexes out of range change nothing.
    tabs.SetTabState(1, 2);
    tabs.SetTabState(1, -1);
    tabs.SetTabState(5, 0);
    EXPECT_EQ(tabs.Tab(1)->CurrentStateIndex(), 1);
    EXPECT_TRUE(Active("Tab1/State1"));

    // The current state's content counts for being active: the click on tab 1
    // in look 1 shows it and gives look 1's caption the active material.
    Click(1);
    EXPECT_EQ(tabs.CurrentTabIndex(), 1);
    EXPECT_TRUE(tabs.Tab(1)->IsActive());
    EXPECT_EQ(Material(1, 1), "Fonts/Active");
    // Initialize puts every tab back to its first look.
    tabs.Initialize();
    EXPECT_EQ(tabs.Tab(1)->CurrentStateIndex(), 0);
    EXPECT_TRUE(Active("Tab1/State0"));
    EXPECT_FALSE(Active("Tab1/State1"));
}

TEST_F(WindowTabsTest, DisposeDropsTheButtonsListeners) {
    auto& tabs = Make({true, false});
    tabs.Initialize();
    // Disposes one tab while its button and the strip live on. The click still reaches the button,
    // but the strip neither changes tab nor raises its event.
    tabs.Tab(1)->Dispose();
    Click(1);
    EXPECT_EQ(tabs.CurrentTabIndex(), 0);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace ui_test
