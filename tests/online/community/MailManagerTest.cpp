// The server inbox against the local server: which mails a player keeps by
// his first version, the build's version, his level and the addressee; the
// unread count and top mail; the automatic mails opened in turn in the
// menu's (recording) inbox window; and the marks across a new manager over
// the same save. Also the filter and the gift kinds as tables.

#include "app/flow/GameSignals.h"
#include "core/runtime/GameVersion.h"
#include "online/backend/BcResponseParser.h"
#include "online/community/InboxMessageJson.h"
#include "online/community/MailManager.h"
#include "tests/online/backend/BackendFacadeFixture.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/installers/WindowInstallerSignals.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"
#include "tests/support/RecordingWindow.h"

#include <nlohmann/json.hpp>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using online::InboxMessage;
using online::MailManager;

// Builds a mail that never went through the server. The id doubles as the title, so ShownTitle and
// the id lists can name the same mail. Fields not set here keep the defaults of InboxMessage, and
// the tests rely on such a mail counting as unread.
InboxMessage MailOfGame(const std::string& id, int priority, bool autorun = false) {
    InboxMessage mail;
    mail.MailID = id;
    mail.Title = id;
    mail.Priority = priority;
    mail.Autorun = autorun;
    return mail;
}

class MailManagerTest : public test_support::BackendFacadeFixture {
protected:
    // The signals are declared before the subscription is made. The recording window is placed in
    // the menu's manager before any MailManager exists, so an automatic mail has a window to open
    // in. The start version and the level must be in the save before a fetch, because the filters
    // are compared with them.
    void SetUp() override {
        BackendFacadeFixture::SetUp();
        bus.DeclareSignal<online::InboxChangedSignal>();
        bus.DeclareSignal<ui::EventWindowClosedSignal>();
        changes = bus.Subscribe<online::InboxChangedSignal>([this](const online::InboxChangedSignal&) { ++signals; });
        menuWindows.OnWindowRegister({&windows.menu});
        test_support::RecordingWindowIn(windows.menu, windows.Bus(), ui::InboxMessageWindow::ClassName);
        saves.profile.Set<std::string>("analytics_start_version", "2.12.7");
        saves.profile.SetCurrentLevel(30);
    }
    // The manager holds plain pointers to the bus, the save, the windows and the version, so it is
    // disposed and destroyed before the base fixture is taken down. It is empty when an assertion
    // ended the test before Start.
    void TearDown() override {
        if (mails) mails->Dispose();
        mails.reset();
        changes = {};
        BackendFacadeFixture::TearDown();
    }

    // The facade pointer is taken at the moment of the call, so a test that needs the server calls
    // SignInAndTakeOver first. A second call would destroy the earlier manager before building the
    // new one.
    MailManager& Start() {
        mails.emplace(manager.get(), &bus, &saves, &menuWindows, nullptr, &version);
        mails->Initialize();
        return *mails;
    }
    // Builds the body of a server mail that by default addresses everyone: empty filters match any
    // value and level 0 shuts nobody out. A test passes only the properties it wants to narrow.
    static json Mail(const std::string& title, json properties = json::object(), int priority = 0, bool autorun = false) {
        json all = {{"start_version", ""}, {"version", ""}, {"user_id", ""}, {"user_team", ""},
                    {"country", ""}, {"language", ""}, {"level_progress", 0}};
        // A caller that writes {} for the properties passes a JSON null, not an empty object, and
        // update would throw on it. The check lets such a mail keep the defaults.
        if (properties.is_object()) all.update(properties);
        // The flag travels as the text "true" or "false" here, while the reader's case at the end
        // of the file gives a JSON bool. The nested braces of the gifts make an array with one
        // object, a single gift of 10 coins.
        return {{"title", title}, {"body", "b"}, {"signature", "s"}, {"priority", priority},
                {"autorun", autorun ? "true" : "false"}, {"gifts", {{{"type", "Coin"}, {"count", 10}}}},
                {"properties", all}};
    }
    std::string Post(const json& mail) { return server->TestCall("/test/server_mail", {{"data", mail}}).Json()["entityId"]; }
    void Fetch() { Resolves(mails->FetchMessages()); }
    // Goes the way of the game: the change from Gameplay to Menu makes the manager fetch, and the
    // helper returns when that fetch is over. A failed assertion leaves only this helper, and the
    // test itself goes on.
    void EnterMenu() {
        bus.Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{save::GameState::Menu, save::GameState::Gameplay}));
        ASSERT_TRUE(FramesUntil([&] { return !mails->IsFetching(); }));
    }
    std::vector<std::string> InboxTitles() const {
        std::vector<std::string> titles;
        for (const InboxMessage& mail : mails->GetInbox()) titles.push_back(mail.Title);
        return titles;
    }
    // The title of the mail the inbox window shows; empty when it shows none.
    std::string ShownTitle() {
        const test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(windows.menu, ui::InboxMessageWindow::ClassName);
        if (window == nullptr || !window->IsShowing()) return {};
        // The window must have been shown with an InboxMessage by value as its first argument. A
        // missing argument or another type throws here and fails the test.
        return std::any_cast<InboxMessage>(window->Args().at(0)).Title;
    }
    std::string ShownId() {
        const test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(windows.menu, ui::InboxMessageWindow::ClassName);
        return window != nullptr && window->IsShowing() ? std::any_cast<InboxMessage>(window->Args().at(0)).MailID : "";
    }
    // The player closes the window: continuing marks the mail as the window does.
    void CloseShown(bool continued) {
        // The id is read while the window still shows, since ShownId gives an empty text once it
        // is hidden.
        const std::string id = ShownId();
        ASSERT_FALSE(id.empty());
        // The marks are set before the close is reported, so the mail is already read when the
        // manager looks for the next automatic one. Without them it stays unread and is offered
        // again at a later menu entry.
        if (continued) {
            mails->MarkRead(id);
            mails->MarkGet(id);
        }
        // Hiding comes before the report: while the window shows a mail the manager opens no
        // other, so the next one could not appear.
        windows.menu.Hide<ui::InboxMessageWindow>();
        mails->OnInboxMessageWindowClosed(id);
    }

    test_support::StandaloneWindows windows;
    // Filters see this version without its last part, as 2.14.3: "*.3" matches it and "!2.14.3"
    // refuses it.
    core::GameVersion version{"2.14.3.100", core::GameVersionType::Prod};
    std::optional<MailManager> mails;
    platform::signals::SubscriptionToken changes;
    int signals = 0;
};

// Of 13 mails posted the server answers with 12, and 7 pass the filters. A filter must match the
// whole text: "2.14" does not match the version 2.14.3, while "2.14.*" does. The level is a lower
// bound that includes itself, so 30 passes at level 30 and 31 does not.
TEST_F(MailManagerTest, MailsAreKeptByStartVersionVersionLevelAndAddresseeEachOnce) {
    SignInAndTakeOver();
    // First installed 2.12.7 (2.12), playing 2.14.3.100 (2.14.3) at level 30.
    Post(Mail("for everyone"));
    Post(Mail("started 2.1*", {{"start_version", "2.1*"}}));
    Post(Mail("started 2.14", {{"start_version", "2.14"}}));
    // The saved 2.12.7 is compared as 2.12, so the negated filter refuses this player.
    Post(Mail("not started 2.12", {{"start_version", "!2.12"}}));
    Post(Mail("plays 2.14.*", {{"version", "2.14.*"}}));
    Post(Mail("plays *.3", {{"version", "*.3"}}));
    Post(Mail("not on 2.14.3", {{"version", "!2.14.3"}}));
    Post(Mail("not on 2.13", {{"version", "!2.13*"}}));
    Post(Mail("plays 2.14", {{"version", "2.14"}}));
    Post(Mail("from level 30", {{"level_progress", 30}}));
    Post(Mail("from level 31", {{"level_progress", 31}}));
    Post(Mail("another player's", {{"user_id", "someone-else"}}));  // the server keeps it from us
    // The player's id is known only after the sign-in, so this mail cannot be built before it.
    Post(Mail("personal", {{"user_id", Me().id}}));
    Start();

    Fetch();
    const std::vector<std::string> kept{"for everyone", "started 2.1*", "plays 2.14.*", "plays *.3", "not on 2.13",
                                        "from level 30", "personal"};
    // The kept mails stand in the order they were posted.
    EXPECT_EQ(InboxTitles(), kept);
    EXPECT_EQ(signals, 1) << "one signal for the whole answer";
    // The logged number counts the whole answer, before the filters drop five mails.
    EXPECT_TRUE(Logged("[MailManager] Check inbox: 12"));
    EXPECT_FALSE(saves.saves.empty()) << "the inbox is stored and a save asked for";
    const auto stored = saves.profile.GetInbox<InboxMessage>();
    EXPECT_EQ(stored.size(), kept.size());

    // The player's own mail was deleted on the server; the others come again and are skipped by their ids.
    Settle();
    const auto onServer = Value(manager->InternalMailGet("en"));
    EXPECT_TRUE(std::none_of(onServer.begin(), onServer.end(), [](const auto& m) { return m.title == "personal"; }));
    Fetch();
    // The personal mail is gone from the server but stays in the inbox, so a fetch adds to the
    // stored mails and does not replace them.
    EXPECT_EQ(InboxTitles(), kept) << "no duplicates";
    EXPECT_EQ(signals, 2) << "the signal comes also when every mail was skipped";
    EXPECT_EQ(ShownTitle(), "") << "no automatic mail";
}

// Works on the inbox alone, without a sign-in. With priorities a 3, b 7, c 7 and d 1 the list runs
// b, c, a, d, equals in the order they were added. The top mail is c, the later of the two sevens,
// so it is not simply the first of the list.
TEST_F(MailManagerTest, UnreadMailsComeByPriorityAndTheTopOneIsTheLastOfEquals) {
    Start();
    EXPECT_TRUE(mails->GetLastUnreadMessage().IsEmpty()) << "no unread mail: the empty mail";
    for (auto [id, priority] : std::vector<std::pair<const char*, int>>{{"a", 3}, {"b", 7}, {"c", 7}, {"d", 1}}) {
        mails->AddMessageIntoInbox(MailOfGame(id, priority));
    }
    // The id is already taken, so the first mail stays with priority 3. Had the 99 replaced it,
    // "a" would be the top mail.
    mails->AddMessageIntoInbox(MailOfGame("a", 99));
    EXPECT_EQ(signals, 0) << "adding fires nothing";
    EXPECT_EQ(mails->GetUnreadCount(), 4) << "one mail per id";
    EXPECT_EQ(mails->GetLastUnreadMessage().MailID, "c");
    std::vector<std::string> order;
    for (const InboxMessage& mail : mails->GetUnreadMessages()) order.push_back(mail.MailID);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a", "d"}));

    mails->MarkRead("c");
    // An unknown id changes nothing and fires nothing; the one signal counted below comes from
    // "c".
    mails->MarkRead("nobody");
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(mails->GetLastUnreadMessage().MailID, "b");
    mails->RemoveWithId("b");
    EXPECT_EQ(signals, 1) << "removing fires nothing";
    // Of four mails "c" is read and "b" removed, which leaves "a" and "d" unread and three in the
    // inbox.
    EXPECT_EQ(mails->GetUnreadCount(), 2);
    EXPECT_EQ(mails->GetInbox().size(), 3u) << "read mails stay";
    mails->TryOpenInbox();
    EXPECT_EQ(ShownTitle(), "") << "no automatic mail, nothing opens";
}

TEST_F(MailManagerTest, AutomaticMailsOpenInTurnAndOneClosedUnreadWaitsForTheNextMenuEntry) {
    SignInAndTakeOver();
    Post(Mail("low", {}, 1, true));
    Post(Mail("high", {}, 5, true));
    Post(Mail("plain", {}, 9, false));
    Start();
    EnterMenu();
    EXPECT_EQ(mails->GetUnreadCount(), 3);
    // The top unread mail may be a plain one: "plain" leads with 9, yet only automatic mails are
    // candidates for the window.
    EXPECT_EQ(mails->GetLastUnreadMessage().Title, "plain");
    ASSERT_EQ(ShownTitle(), "high") << "the automatic mail of the highest priority";

    // A second automatic mail waits while the window shows one.
    mails->AddMessageIntoInbox(MailOfGame("notice", 10, true));
    bus.Fire(ui::EventWindowClosedSignal{});
    EXPECT_EQ(ShownTitle(), "high");

    CloseShown(true);
    EXPECT_EQ(ShownTitle(), "notice") << "the next opens when the window has hidden";
    CloseShown(true);
    EXPECT_EQ(ShownTitle(), "low");

    // Closed without continuing: it stays unread, and its own close does not bring it back.
    CloseShown(false);
    EXPECT_EQ(ShownTitle(), "");
    // A closed window and an opened tab are both moments at which a waiting mail could open, so
    // both are tried.
    bus.Fire(ui::EventWindowClosedSignal{});
    mails->OnTapOpened(ui::TabWindowOpenedSignal{ui::ETabType::Home});
    EXPECT_EQ(ShownTitle(), "") << "not again in this visit of the menu";
    // "plain" was never opened and "low" was closed without continuing.
    EXPECT_EQ(mails->GetUnreadCount(), 2);

    EnterMenu();
    EXPECT_EQ(ShownTitle(), "low") << "the next entry into the menu offers it again";
}

TEST_F(MailManagerTest, ReadAndTakenMarksAreKeptForANewManagerOverTheSameSave) {
    SignInAndTakeOver();
    Post(Mail("first"));
    Post(Mail("second"));
    Start();
    Fetch();
    const std::string first = mails->GetInbox().at(0).MailID;
    const std::string second = mails->GetInbox().at(1).MailID;
    // The fetch has already asked for a save, so the record is emptied to leave only the request
    // made by MarkGet.
    saves.saves.clear();
    // Only the gifts are marked here, not the reading: the two marks are independent, and below
    // this mail is still unread with its coins taken.
    mails->MarkGet(first);
    EXPECT_EQ(saves.saves, std::vector<bool>{false}) << "taking the gifts asks for a save at the end of the frame";
    mails->MarkRead(second);
    mails->MarkGet(second);
    mails->Dispose();

    // A quit here and a new start: the gifts are not offered again.
    MailManager again(manager.get(), &bus, &saves, &menuWindows, nullptr, &version);
    // The inbox is read without a call to Initialize or a fetch, so its mails can come only from
    // the save.
    const auto& inbox = again.GetInbox();
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_TRUE(inbox[0].IsUnread);
    EXPECT_TRUE(inbox[0].IsCoinsGetted);
    EXPECT_FALSE(inbox[1].IsUnread);
    EXPECT_TRUE(inbox[1].IsCoinsGetted);
    ASSERT_EQ(inbox[1].Gifts.size(), 1u);
    EXPECT_EQ(inbox[1].Gifts[0].Count, 10);
    EXPECT_EQ(again.GetUnreadCount(), 1);
}

// The star is the one wildcard: "?" and "[" are plain characters, and case counts. An empty filter
// matches everything, but a lone "!" negates an empty pattern, which matches only the empty text,
// so it accepts "x" and refuses "". The row of many stars against twenty a's has no "b" to end on,
// so every way of dividing the run must fail.
TEST(MailFilter, StarIsAnyRunAndABangNegates) {
    struct Case {
        const char* filter;
        const char* value;
        bool match;
    };
    for (const Case& c : std::vector<Case>{
             {"", "2.14", true},          {"", "", true},
             {"2.1*", "2.14", true},      {"2.1*", "2.1", true},      {"2.1*", "12.1", false},
             {"!2.14", "2.14", false},    {"!2.14", "2.15", true},    {"!2.14", "", true},
             {"2.14", "2.14", true},      {"2.14", "2.140", false},   {"2.14", "2.1", false},
             {"*", "", true},             {"*", "anything", true},    {"a*b*c", "aXbYc", true},
             {"a*b*c", "abcb", false},    {"*.3", "2.14.3", true},    {"*.3", "2.14.30", false},
             {"A.b", "a.b", false},       {"2.?4", "2.14", false},    {"[2].14", "2.14", false},
             {"2.1.*", "2.1x5", false},   {"**", "x", true},          {"!", "x", true},
             {"!", "", false},            {"!*", "x", false},         {"*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaa", false},
         }) {
        EXPECT_EQ(MailManager::FilterMatch(c.filter, c.value), c.match) << c.filter << " / " << c.value;
    }
}

// Kind names are read in any case, but the aliases only as written: "Coins" is known and "coins"
// is not. A number counts only when it belongs to a kind, so "7" gives Medal while "1", "99" and
// "-4" are refused.
TEST(MailGiftKinds, NamesInAnyCaseNumbersAndAliasesElseLeftOut) {
    struct Case {
        const char* text;
        std::optional<core::ChestSetItemType> kind;
    };
    using K = core::ChestSetItemType;
    for (const Case& c : std::vector<Case>{
             {"Coin", K::Coin},
             {"coin", K::Coin},
             {"Medal", K::Medal},
             {"medal", K::Medal},
             {"SUPERWORKERBONUS", K::SuperWorkerBonus},
             {"7", K::Medal},
             {"0", K::Coin},
             {"23", K::SuperWorkerBonus},
             {"1", std::nullopt},
             {"99", std::nullopt},
             {"-4", std::nullopt},
             {"Coins", K::Coin},
             {"coins", std::nullopt},
             {"EnergyRestore", K::LifeRestore},
             {"energyrestore", std::nullopt},
             {"Acceleration", K::AccelerationBooster},
             {"AccelerationInfinity", K::AccelerationBoosterInfinity},
             {"EnergyIncreaseMax", K::LifeIncreaseMax},
             {"EnergyInfinity", K::LifeInfinity},
             {"QuickResources", K::QuickResourcesBonus},
             {"ProductionVan", K::ProductionVanBooster},
             {"ProductionVanInfinity", K::ProductionVanBoosterInfinity},
             {"SuperWorker", K::SuperWorkerBooster},
             {"SuperWorkerInfinity", K::SuperWorkerBoosterInfinity},
             {"Diamonds", std::nullopt},
             {"", std::nullopt},
         }) {
        online::InboxMessageGift gift;
        // The gift starts as Medal so that the fall back to Coin for an unknown text shows as a
        // real assignment and not as a leftover value.
        gift.Type = K::Medal;
        const bool known = gift.SetStringType(c.text);
        EXPECT_EQ(known, c.kind.has_value()) << c.text;
        EXPECT_EQ(gift.Type, c.kind.value_or(K::Coin)) << c.text;
        // The text is kept as it came, also when no kind was found for it.
        EXPECT_EQ(gift.StringType, c.text);
    }

    // The backend's reader keeps only the gifts of a known kind.
    json gifts = json::array();
    // Six gifts go in and four come out: "coins" and "3" name no kind and are dropped, not turned
    // into coins, although SetStringType leaves Coin in a gift it refuses. The others keep their
    // order.
    for (const char* type : {"Coins", "coins", "medal", "7", "3", "EnergyRestore"}) gifts.push_back({{"type", type}, {"count", 2}});
    const json mail = {{"entityId", "e-1"}, {"createdAt", 1700000000000},
                       {"data", {{"title", "t"}, {"body", "b"}, {"signature", "s"}, {"priority", 0}, {"autorun", false},
                                 {"gifts", gifts},
                                 {"properties", {{"start_version", ""}, {"version", ""}, {"user_id", ""}, {"user_team", ""},
                                                 {"country", ""}, {"language", ""}, {"level_progress", 0}}}}}};
    const online::MailDescription read = online::BcResponseParser::ParseInternalMailInternal(mail);
    std::vector<K> kinds;
    for (const auto& gift : read.gifts) kinds.push_back(gift.Type);
    EXPECT_EQ(kinds, (std::vector<K>{K::Coin, K::Medal, K::Medal, K::LifeRestore}));
}

}  // namespace
