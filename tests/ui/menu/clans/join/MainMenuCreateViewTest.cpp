// The founding form against the local server: a clan founded with exactly
// the price in coins (taken only once the server confirmed it), the
// refusals before any request, a refused founding that keeps the coins, the
// name window first for a generated name (its end founds the clan, a name
// set or not), the level and name filters, and the form's refresh.
#include "tests/ui/menu/clans/join/ClanViewsFixture.h"
#include "ui/framework/controls/UIButtonMultiState.h"
#include "ui/menu/clans/join/MainMenuCreateView.h"

#include <algorithm>

namespace clan_views_test {
namespace {

class MainMenuCreateViewTest : public ClanViewsFixture {
protected:
    void Open(int price = 100) {
        // Has to precede StartViews: the view shows the price it read when it was built and does
        // not follow a later change of the setting until RefreshLayout.
        economy.economy.ClansSettings.CreatePrice = price;
        StartViews([](DiContainer& c) { BindTemplate<ui::MainMenuCreateView>(c, "ui/windows/clans/MainMenuCreateView"); });
    }
    ui::MainMenuCreateView& View() { return scene->Resolve<ui::MainMenuCreateView>(); }
    platform::ui::InputField& Field(const std::string& path) { return Get<platform::ui::InputField>(View(), path); }
    // Doubles as the sign of a founding in progress: the button stops taking clicks with an
    // accepted press and takes them again once the founding has succeeded or failed.
    bool CreateTakesClicks() { return Get<ui::UIButton2022>(View(), "Create").Interactable(); }
    ui::SetNameWindow& NameWindow() { return scene->Resolve<ui::SetNameWindow>(); }
    // The analytics lines that start with `event`.
    std::vector<std::string> Reported(const std::string& event) {
        std::vector<std::string> found;
        for (const std::string& line : analytics.Lines()) {
            // Searching backwards from position 0 can match at the start alone, so this is a
            // prefix test. An event name in the middle of a line does not count.
            if (line.rfind(event, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

// The wallet holds exactly the price, the lowest amount that passes; the refusal test covers 99
// coins. The name is chosen first so that the name window stays out of the way.
TEST_F(MainMenuCreateViewTest, FoundsTheClanWithExactlyThePriceAndTakesTheCoinsOnlyOnceTheServerConfirmedIt) {
    Open(100);
    ChooseName("Dana");
    wallet.count = 100;
    EXPECT_EQ(TextOf(View(), "Create/Price"), "100");
    EXPECT_EQ(Field("Level").text(), "12") << "the player's level number";

    // Type sends the characters through the field's filter one by one, as a player would enter
    // them.
    Field("Name").Type("Owl");  // the shortest name allowed
    Field("Description").SetText("We <b>grow</b> trees");
    ASSERT_TRUE(Press(View(), "Type/Switch"));
    EXPECT_EQ(Get<ui::UIButtonMultiState>(View(), "Type").CurrentStateIndex(), 1) << "closed";
    // Emptied on purpose: the press on Create has to put the player's level number back, and the
    // same 12 has to arrive at the server as minLevel below.
    Field("Level").SetText("");
    ASSERT_TRUE(Press(View(), "Create"));
    EXPECT_FALSE(CreateTakesClicks());
    EXPECT_FALSE(Press(View(), "Create")) << "no second founding while one is asked for";
    EXPECT_EQ(Field("Level").text(), "12") << "an empty level field is refilled before the request";
    EXPECT_EQ(wallet.count, 100) << "nothing is taken before the server answers";

    ASSERT_TRUE(FramesUntil([&] { return clans->IsTeam(); }));
    EXPECT_EQ(wallet.count, 0);
    EXPECT_TRUE(CreateTakesClicks());
    EXPECT_TRUE(toasts.empty());
    // Compared with the server's record of the clan, not with the client's copy, so a field lost
    // on the way would show. The description is expected with its tags untouched.
    const json clan = ServerClan(clans->GetTeam()->id);
    EXPECT_EQ(clan["name"], "Owl");
    EXPECT_EQ(clan["isOpenGroup"], false);
    EXPECT_EQ(clan["summaryData"]["minLevel"], 12);
    EXPECT_EQ(clan["summaryData"]["language"], "en");
    EXPECT_EQ(clan["summaryData"]["description"], "We <b>grow</b> trees");
    // Comparing the whole list, and not just looking for the line, also catches an event that is
    // reported twice.
    EXPECT_EQ(Reported("item_purchase"), std::vector<std::string>{"item_purchase item_type=ClanCreate count=1 price=100"});
    EXPECT_EQ(Reported("create_team"), std::vector<std::string>{"create_team team_name=Owl is_open=false min_level=12"});
}

struct Refusal {
    // Becomes the suffix of the generated test name, so it may hold only letters and digits.
    const char* what;
    std::string name;
    int coins;
    // A localization key, not the text shown; the test also checks that the key exists.
    std::string toast;
};
// Found by the test framework through argument-dependent lookup. Without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

// The parameter interface is added separately because the base already derives from
// ::testing::Test; TestWithParam would bring in a second copy of it.
class MainMenuCreateRefusalTest : public MainMenuCreateViewTest, public ::testing::WithParamInterface<Refusal> {};

// Each case misses one limit by one and meets the other: "Ow" has 2 characters where 3 are needed
// but 100 coins, and "Owl" is long enough but has 99 coins for a price of 100. The toast therefore
// tells which check refused.
TEST_P(MainMenuCreateRefusalTest, ShowsItsToastAndAsksNothing) {
    const Refusal& refusal = GetParam();
    Open(100);
    ChooseName("Dana");
    wallet.count = refusal.coins;
    Field("Name").Type(refusal.name);
    ASSERT_TRUE(Press(View(), "Create"));
    EXPECT_EQ(toasts, std::vector<std::string>{refusal.toast});
    EXPECT_TRUE(localization->KeyExists(refusal.toast)) << "the toast has its text";
    EXPECT_EQ(cancelSounds, 1);
    EXPECT_TRUE(CreateTakesClicks());
    EXPECT_FALSE(Menu().IsShowingWindow<ui::SetNameWindow>());
    // Without this wait the next check would pass even if a request had gone out and was still
    // unanswered.
    Settle();
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_EQ(wallet.count, refusal.coins);
    EXPECT_EQ(Field("Name").text(), refusal.name) << "the form stays as typed";
}

INSTANTIATE_TEST_SUITE_P(Refusals, MainMenuCreateRefusalTest,
                         ::testing::Values(Refusal{"ShortName", "Ow", 100, "ui.common.error.min_name_length"},
                                           Refusal{"TooFewCoins", "Owl", 99, "ui.common.error.coins.empty"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Both local checks pass here, with a long enough name and 150 coins for a price of 100, so the
// request is sent and the refusal can come from the server alone.
TEST_F(MainMenuCreateViewTest, AFoundingTheServerRefusesKeepsTheCoinsAndSaysSo) {
    Open(100);
    ChooseName("Dana");
    wallet.count = 150;
    Field("Name").Type(std::string(65, 'a'));  // longer than the server keeps
    ASSERT_TRUE(Press(View(), "Create"));
    // No clan will ever appear, so the end of the attempt is recognised by the button taking
    // clicks again. It stopped doing so with the press, so this cannot be true too early.
    ASSERT_TRUE(FramesUntil([&] { return CreateTakesClicks(); }));
    EXPECT_EQ(toasts, std::vector<std::string>{"ui.common.error.unknown"});
    EXPECT_EQ(wallet.count, 150);
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_TRUE(Logged("[MainMenuCreateView] Error while create team: "));
    EXPECT_TRUE(Reported("item_purchase").empty());
}

// The parameter says how the name window ends: true sets a name, false closes it.
class MainMenuCreateNameWindowTest : public MainMenuCreateViewTest, public ::testing::WithParamInterface<bool> {};

// Both runs share the steps up to the open window and the result after it. Closing the window is
// not a cancel: the clan is founded and paid for either way, and just the profile's name differs.
TEST_P(MainMenuCreateNameWindowTest, AGeneratedNameAsksForANameFirstAndTheWindowsEndFoundsTheClan) {
    const bool setsName = GetParam();
    Open(100);
    // A precondition of the test: with a chosen name the window would not open at all.
    ASSERT_FALSE(profile->IsCustomName());
    wallet.count = 100;
    Field("Name").Type("Owls");
    ASSERT_TRUE(Press(View(), "Create"));
    ASSERT_TRUE(Menu().IsShowingWindow<ui::SetNameWindow>());
    Settle();
    EXPECT_FALSE(clans->IsTeam()) << "nothing is asked while the name window shows";
    EXPECT_FALSE(CreateTakesClicks());

    if (setsName) {
        Get<platform::ui::InputField>(NameWindow(), "Window/Input").SetText("Dana_1");
        ASSERT_TRUE(Press(NameWindow(), "Window/Ok"));
    } else {
        ASSERT_TRUE(Press(NameWindow(), "Window/Close"));
    }
    ASSERT_TRUE(FramesUntil([&] { return clans->IsTeam(); }));
    EXPECT_EQ(clans->GetTeam()->name, "Owls");
    EXPECT_EQ(wallet.count, 0);
    EXPECT_EQ(profile->IsCustomName(), setsName);
    ASSERT_TRUE(FramesUntil([&] { return CreateTakesClicks(); }));
}

INSTANTIATE_TEST_SUITE_P(NameWindow, MainMenuCreateNameWindowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NameSet" : "Closed"; });

TEST_F(MainMenuCreateViewTest, TheLevelFieldTakesDigitsUpToTheHighestLevel) {
    Open();
    struct Case {
        std::string before, typed, after;
        // The number of characters turned away, each of which gives one toast. A value that is
        // corrected, such as "0" to "1" or 501 to "500", is not a refusal and stays silent.
        int refused;
    };
    const std::vector<Case> cases = {
        {"", "0", "1", 0},         // no level 0
        {"", "00", "10", 0},       // the second 0 follows the 1
        {"", "7", "7", 0},
        {"4", "9", "49", 0},
        {"50", "0", "500", 0},     // the highest level itself
        {"50", "1", "500", 0},     // above it: the highest level
        {"500", "0", "500", 0},
        {"12", "a", "12", 1},
        {"12", "-", "12", 1},
        {"", "\u0663", "", 1},     // a digit of another script is no decimal digit here
        {"1", "2 3", "123", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.before + "\" + \"" + c.typed + "\"");
        Field("Level").SetText(c.before);
        // Cleared after the starting text is set, so that the count covers the typed characters
        // alone.
        toasts.clear();
        Field("Level").Type(c.typed);
        EXPECT_EQ(Field("Level").text(), c.after);
        // Builds a list with the key repeated once per refusal: 0 gives an empty list, 1 a single
        // toast.
        EXPECT_EQ(toasts, std::vector<std::string>(c.refused, "ui.common.error.locked_char"));
    }
}

// Of the nine characters the space, the "!" and the "Ж" are dropped, which leaves "Abc_9." and
// three toasts. The Cyrillic letter takes two bytes in UTF-8 but raises one toast, so the filter
// works on characters, not bytes.
TEST_F(MainMenuCreateViewTest, TheNameFieldTakesOnlyTheClanNameCharacters) {
    Open();
    Field("Name").Type("Ab c!_9.Ж");
    EXPECT_EQ(Field("Name").text(), "Abc_9.");
    EXPECT_EQ(toasts, std::vector<std::string>(3, "ui.common.error.locked_char"));
}

TEST_F(MainMenuCreateViewTest, TheFormShowsThePriceAndFollowsTheLevelSetOutsidePlay) {
    Open(250);
    EXPECT_EQ(TextOf(View(), "Create/Price"), "250");
    economy.economy.ClansSettings.CreatePrice = 300;
    Profile().SetCurrentLevel(40);
    // Fired on the project's bus, where the signal is declared. Price and level have both changed
    // by now, yet this signal updates the level alone: 40 becomes "41".
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
    EXPECT_EQ(Field("Level").text(), "41");
    EXPECT_EQ(TextOf(View(), "Create/Price"), "250") << "the price waits for the window's refresh";
    View().RefreshLayout();
    EXPECT_EQ(TextOf(View(), "Create/Price"), "300");
}

TEST_F(MainMenuCreateViewTest, DisposalRemovesTheFiltersAndTheClickAndMayRunTwice) {
    Open();
    // Resolved before the scene is disposed. The object stays valid afterwards because the
    // container itself is destroyed only in TearDown.
    ui::MainMenuCreateView& view = View();
    scene->Dispose();
    view.Dispose();
    auto& name = Get<platform::ui::InputField>(view, "Name");
    name.Type("!");
    EXPECT_EQ(name.text(), "!");
    // The button still accepts the press, but nothing may answer it. The name is now the single
    // character "!", too short to found a clan, so a handler left connected would show the length
    // toast.
    ASSERT_TRUE(Press(view, "Create"));
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace clan_views_test
