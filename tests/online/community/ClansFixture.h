/*
 * Drives the clan service through frames and journals the signals it fires. SetUp subscribes to
 * the bus before any service exists, so the vectors and counters below record from the first load
 * on. A test prepares other players, the saves or the network switch, then calls Start, which
 * fills the null pointers time, clans and help in that order. From then on a test sends commands
 * to clans, waits in frames, and compares three views: the held clan, the journal, and what the
 * server itself keeps, read through ServerClan and Notes.
 */
#pragma once
// The clan service of the device against the local server: the facade signed
// in, the server clock (asking the server), a network switch of the clan
// service's own (no autoplay bot), and a journal of what the service
// announces. Other players are BackendPlayer objects; Found and Join make
// their clans through the server's own scripts.

#include "analytics/AnalyticsUserSignals.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageService.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "save/ISaveStorage.h"
#include "tests/online/backend/BackendFacadeFixture.h"
#include "tests/support/FixedLives.h"
#include "tests/support/ClanSignals.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace community_test {

using nlohmann::json;
using test_support::BackendPlayer;

// The flag is read at each ask, so clearing `up` before Start keeps the first load waiting, and
// setting it later lets that load go.
struct Switch final : online::INetworkManager {
    bool IsNetworkAviability() const override { return up; }
    bool up = true;
};

// A bare counter without a floor: taking 5 from 3 leaves -2, so whoever spends has to ask HasCount
// first. The flag of Increase is ignored.
struct Wallet final : meta::ICoinManager {
    std::int32_t GetCount() const override { return count; }
    bool HasCount(std::int32_t c) const override { return count >= c; }
    void Increase(std::int32_t c, bool) override { count += c; }
    void Decrease(std::int32_t c) override { count -= c; }
    void SetCoins(std::int32_t c) override { count = c; }
    const std::string& CoinIcon() const override { return icon; }
    const std::string& CoinStackIcon() const override { return icon; }
    std::int32_t count = 0;
    std::string icon = "coin";
};

// Hands out a reference to its own field, so a setting changed after Start shows at the next
// CurrentEconomy call.
struct Economy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

struct Cheats final : devtools::ICheatSystem {
    // The id and the first action go in together, so ids[i] belongs to actions[i]. A cheat needs
    // at least one action, as index 0 is read unchecked.
    void RegisterCheat(devtools::Cheat cheat) override { ids.push_back(cheat.Id), actions.push_back(cheat.Actions[0]); }
    // Only noted: ids and actions keep the entry, so a test can compare what was registered with
    // what was taken back.
    void UnregisterCheat(std::string_view id) override { removed.emplace_back(id); }
    std::vector<std::string> ids, removed;
    std::vector<std::function<void(const std::any&)>> actions;
};

class ClansFixture : public test_support::BackendFacadeFixture {
protected:
    void SetUp() override {
        // Tests poll the server from several players at once.
        serverOptions.requestsPerSecond = 1e6;
        serverOptions.requestBurst = 1e6;
        BackendFacadeFixture::SetUp();
        // Signals are declared before the subscriptions that follow and before Start builds
        // services on the same bus.
        test_support::DeclareClanSignals(bus);
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        // Keeps the states in firing order, repeats included: a player without a clan leaves
        // {Loading, OutClan} after his first load.
        tokens.push_back(bus.Subscribe<online::ClanUpdatedSignal>([this](const online::ClanUpdatedSignal& s) { states.push_back(s.ClansState); }));
        tokens.push_back(bus.Subscribe<online::TeamUpdatedSignal>([this](const online::TeamUpdatedSignal&) { ++teamUpdates; }));
        // One signal can carry several messages; they are laid out flat in `chat`, in the order
        // they came.
        tokens.push_back(bus.Subscribe<online::ChatMessageUpdatedSignal>(
            [this](const online::ChatMessageUpdatedSignal& s) { for (auto& m : s.NewMessages) chat.push_back(m); }));
        // Counted without emptying `chat`, so messages from before the clearing stay in the
        // journal.
        tokens.push_back(bus.Subscribe<online::ChatMessageDeleteSignal>([this](const online::ChatMessageDeleteSignal&) { ++chatCleared; }));
        tokens.push_back(bus.Subscribe<meta::PushEnergyToStorageSignal>(
            [this](const meta::PushEnergyToStorageSignal& s) { grants.push_back(s); }));
        economy.economy.ClansSettings.CoinsForHelp = 3;
    }
    // Runs against the order of Start, because help was built on clans and time, and clans on
    // time. The checks cover a test that did not call Start or whose Start ended early. Disposing
    // comes first for the three of them, so none is told to stop while one it was given is already
    // destroyed.
    void TearDown() override {
        if (help) help->Dispose();
        if (clans) clans->Dispose();
        if (time) time->Dispose();
        help.reset();
        clans.reset();
        time.reset();
        tokens.clear();
        BackendFacadeFixture::TearDown();
    }
    // The clock is missing until Start makes it; frames run before that pass over it.
    void TickServices() override {
        if (time) time->Tick();
    }

    // The device signs in; the server clock is asked and answered; the clan
    // service (and the help service) start.
    void Start(online::ClansManager::Settings settings = {}) {
        SignInAndTakeOver();
        time = std::make_unique<online::NetworkTimeManager>(bus, nullptr, &saves, *manager);
        time->Initialize();
        // The clan service judges an owner's absence by this clock, so it is made only once the
        // server's time is known. A failed wait returns from Start alone, leaving clans and help
        // null.
        ASSERT_TRUE(FramesUntil([&] { return time->IsTrustedTime(); }));
        clans = std::make_unique<online::ClansManager>(*async, bus, settings, saves, net, *manager, nullptr, &lives,
                                                       nullptr, &analytics.Group(), time.get());
        help = std::make_unique<online::HelpManager>(saves, *time, &cheats, bus, &lives, *clans, &wallet, &economy,
                                                     &analytics.Group());
        // Both services exist before either starts, and the clan service starts first, the same
        // order the installer's context has.
        clans->Initialize();
        help->Initialize();
    }
    // Looked up at each call, so it follows a change of the active storage.
    save::ISaveStorage& Profile() { return *saves.GetActiveStorage(); }
    // Frames until the clan service's state is `state` (and no load is under way).
    bool Reaches(online::EClansState state) {
        return FramesUntil([&] { return clans->_currentState() == state; });
    }

    static json Summary() {
        return {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}};
    }
    // `player` (signed in) founds a clan; its id.
    static std::string Found(BackendPlayer& player, const std::string& name, bool open, json attributes = json::object()) {
        // The id is taken from the script's answer; a null in its place throws in the conversion
        // to a string instead of passing on as an empty id.
        return player.Script("team/team_create", {{"name", name}, {"isOpenGroup", open}, {"summaryData", Summary()},
                                                  {"ownerAttributes", attributes}})["data"]["groupId"];
    }
    // The answer is dropped, so the same call also serves for a closed clan, where it files a join
    // request instead of joining.
    static void JoinOpen(BackendPlayer& player, const std::string& group, json attributes = json::object()) {
        player.Script("team/team_join", {{"groupId", group}, {"profileId", player.profileId}, {"jsonAttributes", attributes}});
    }
    static void Say(BackendPlayer& player, const std::string& group, const json& rich, const std::string& text = "") {
        player.Call("chat/post", {{"channelId", "gr:" + group}, {"content", {{"rich", rich}, {"text", text}}}});
    }
    // `owner` (signed in here, named `ownerName`) founds an open clan that
    // `mates` ("Mate0", ...) join; `before` runs; then the device starts and
    // joins it.
    std::string JoinNewClan(BackendPlayer& owner, const std::string& ownerName, std::vector<BackendPlayer*> mates = {},
                            const std::function<void(const std::string&)>& before = {}) {
        // The clan and its mates are complete before Start, so the device meets a finished clan.
        // The clan's name is the owner's plus "s": "Owl" founds "Owls".
        owner.SignInAnonymous();
        owner.Call("playerstate/update_name", {{"playerName", ownerName}});
        const std::string group = Found(owner, ownerName + "s", true, {{"name", ownerName}});
        for (std::size_t i = 0; i < mates.size(); ++i) {
            mates[i]->SignInAnonymous();
            JoinOpen(*mates[i], group, {{"name", "Mate" + std::to_string(i)}});
        }
        // Runs while the device's clan service does not exist yet, so whatever it posts or changes
        // comes before the device joins.
        if (before) before(group);
        Start();
        // EXPECT and not ASSERT, since ASSERT's bare return does not compile in a function that
        // returns a value.
        EXPECT_TRUE(Reaches(online::EClansState::OutClan));
        auto join = clans->JoinTeam(group);
        EXPECT_TRUE(Await(join));
        EXPECT_TRUE(join.IsResolved()) << What(join);
        Settle();
        return group;
    }
    // Asks as a fresh anonymous player each time, so the answer is the server's own record and not
    // what the device holds. Polling it in FramesUntil signs in a new player per try.
    json ServerClan(const std::string& group) {
        BackendPlayer reader(*server);
        reader.SignInAnonymous();
        return reader.Call("group/read", {{"groupId", group}});
    }
    // The service notes of the device's channel as the server keeps them, oldest first.
    std::vector<int> Notes(BackendPlayer& member, const std::string& group) {
        std::vector<int> kinds;
        // The limit of 50 counts chat of every kind, so in a busy channel older notes drop out of
        // the result.
        const json recent = member.Call("chat/get_recent", {{"channelId", "gr:" + group}, {"maxReturn", 50}});
        for (const json& m : recent["messages"]) {
            const json& rich = m["content"]["rich"];
            // A service note is a message with messageType 0; others are skipped. A note without a
            // serviceType still counts, as -1. An owner leaving a clan of several gives {3, 2}.
            if (rich.value("messageType", -1) == 0) kinds.push_back(rich.value("serviceType", -1));
        }
        return kinds;
    }
    std::shared_ptr<const online::ChatMessageHelp> LatestHelp(const std::string& id) const {
        // The same id can come again when a help request changes, so the search runs from the
        // newest entry back. The cast gives null for other kinds of message, which are passed
        // over; null is also the result when nothing matches.
        for (auto it = chat.rbegin(); it != chat.rend(); ++it) {
            auto message = std::dynamic_pointer_cast<const online::ChatMessageHelp>(*it);
            if (message && message->Message().id == id) return message;
        }
        return nullptr;
    }
    int Count(const std::string& logged) const {
        int n = 0;
        // Adds one per log entry that contains the text, however often it occurs within that
        // entry.
        for (const auto& entry : recorder.entries) n += entry.message.find(logged) != std::string::npos;
        return n;
    }

    std::vector<platform::signals::SubscriptionToken> tokens;
    Switch net;
    test_support::FixedLives lives{0, 2, "energy"};
    Wallet wallet;
    Economy economy;
    Cheats cheats;
    std::unique_ptr<online::NetworkTimeManager> time;
    std::unique_ptr<online::ClansManager> clans;
    std::unique_ptr<online::HelpManager> help;
    std::vector<online::EClansState> states;
    int teamUpdates = 0;
    int chatCleared = 0;
    std::vector<std::shared_ptr<const online::IChatMessageDescription>> chat;
    std::vector<meta::PushEnergyToStorageSignal> grants;
};

}  // namespace community_test
