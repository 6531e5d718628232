// The manager's lists on the player's clock, activation and closing, the
// saved list across restarts, progress, the reset and the cheats.
#include "tests/meta/events/EventWorld.h"

#include "core/runtime/ApplicationSignals.h"
#include "meta/events/EventKinds.h"
#include "platform/random/Random.h"

namespace event_test {
namespace {

// Adds nothing to EventWorld; it gives these tests a suite name of their own.
class EventManagerTest : public EventWorld {};

TEST_F(EventManagerTest, ANewPlayerStartsEmptyAndMarksTheOldVersionsDropped) {
    // An event left in the profile from before. The run must drop it, and with no config names
    // listed nothing is downloaded to take its place.
    saves.profile.SetRunningEvent(std::vector<std::shared_ptr<meta::IEvent>>{Keys("old")});
    configs.names.clear();
    StartRun();
    EXPECT_TRUE(events->GetAllEvents().empty());
    // The default is false, so true proves that the mark was written to the profile.
    EXPECT_TRUE(saves.profile.Get<bool>("event_version_1_0_reset", false));
    EXPECT_TRUE(Logged("[EventManager] Reset older event from last version"));
}

TEST_F(EventManagerTest, ActualisationOffersPlannedEventsInTheirWindowAndLevelRange) {
    // The saved level 9 counts as level 10 here: the range that starts at 10 is offered, and the
    // one that starts at 11 is not.
    saves.profile.SetCurrentLevel(9);
    auto expired = Keys("expired");
    expired->TimeDuration = 1h;
    auto ended = Streak("ended");
    // Its hour is over just like that of the expired one, but an event that has ended stays in the
    // list until it is closed. Only the planned one is removed for its time.
    ended->EventState = meta::EEventState::Ended;
    ended->TimeDuration = 1h;
    auto future = Keys("future");
    future->StartDate += 240h;
    Saved({Keys("in_range", 10, 20), Keys("above", 11, 20), expired, ended, future});
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"ended", "in_range"}));
    EXPECT_EQ(events->GetEndedEventsIds(), (std::vector<std::string>{"expired"}));
    EXPECT_EQ(Find("expired"), nullptr);
    // Planned events that are too high or too early are still listed here, while the ended one is
    // not.
    EXPECT_EQ(Ids(events->GetAllActualEvent()), (std::vector<std::string>{"in_range", "above", "future"}));

    // An untrusted clock offers nothing and expires nothing; running events stay.
    clock.trusted = false;
    // Thirty days are 720 hours. The future event is over 480 hours after the common start, so its
    // survival here is due to the clock not being trusted.
    clock.local += 24h * 30;
    events->ActualizeEvent(false);
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"ended"}));
    EXPECT_NE(Find("future"), nullptr);
    // Trusted again a month later: the planned ones are over.
    clock.trusted = true;
    events->ActualizeEvent(false);
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"ended"}));
    EXPECT_EQ(AllIds(), (std::vector<std::string>{"ended"}));
}

TEST_F(EventManagerTest, TheCoverageIsDrawnAnewAtEveryActualisation) {
    Saved({Keys("half", 0, 4000, 50), Keys("none", 0, 4000, 0)});
    // A fixed seed, so the 400 draws are the same in every run.
    platform::random::ScopedGlobalRandom seeded(7);
    int offered = 0;
    for (int i = 0; i < 400; ++i) {
        events->ActualizeEvent(false);
        const auto ids = CurrentIds();
        offered += std::count(ids.begin(), ids.end(), "half");
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "none"), 0);
    }
    // Half of 400 is 200, and the limits leave 50 on either side. An event drawn once and then
    // kept would give 0 or 400.
    EXPECT_GT(offered, 150);
    EXPECT_LT(offered, 250);
}

TEST_F(EventManagerTest, ActivatingAndClosing) {
    Saved({Keys("keys"), Streak("streak")});
    // Update counts are compared with a number taken just before, since saving and starting may
    // already have fired some.
    const int before = updates;
    events->ActivateEvent("keys");
    EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Active);
    EXPECT_EQ(Find("keys")->GetActivateDate(), meta::ToEventTime(clock.local));
    EXPECT_GT(updates, before);
    EXPECT_EQ(events->GetEventForType(meta::EEventType::CollectItemOnLevel).get(), Find("keys"));
    // The streak is in the list but has not started, so asking by type gives nothing.
    EXPECT_EQ(events->GetEventForType(meta::EEventType::StrikeFive), nullptr) << "planned";
    // An id that is not in the list must pass without an exception.
    events->ActivateEvent("nobody");

    const int beforeClose = updates;
    events->CloseEvent("keys");
    EXPECT_EQ(updates, beforeClose + 2);
    EXPECT_EQ(Find("keys"), nullptr);
    EXPECT_EQ(events->GetEndedEventsIds(), (std::vector<std::string>{"keys"}));
    EXPECT_EQ(saves.profile.GetEndedEventsIds(), (std::vector<std::string>{"keys"})) << "saved with the list";
    EXPECT_TRUE(saves.saves.back());

    // Downloaded again, the closed event never comes back.
    events->OnConfigurationLoaded(CollectFile(Event("keys")), meta::EEventType::CollectItemOnLevel);
    EXPECT_EQ(Find("keys"), nullptr);
}

TEST_F(EventManagerTest, ABlackListedEventIsOfferedThenClosedWhenActivated) {
    // Set before the events are saved, so the list is in place from the first evaluation. It does
    // not hold back the offer; it takes effect at activation.
    saves.profile.SetBlackListEvents({"keys"});
    Saved({Keys("keys")});
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"keys"}));
    events->ActivateEvent("keys");
    EXPECT_EQ(Find("keys"), nullptr);
    EXPECT_TRUE(CurrentIds().empty());
}

TEST_F(EventManagerTest, MergingByStateAndIdentity) {
    auto active = Keys("active");
    active->EventState = meta::EEventState::Active;
    active->CurrentCount = 3;
    // This id differs from the one in the file by its first letter's case alone. Ids are compared
    // exactly, so both remain, with the new one at the end.
    Saved({active, Keys("Planned")});
    events->OnConfigurationLoaded(CollectFile(Event("active", "01-06-2025", 48) + "," + Event("planned", "20-06-2025", 24)),
                                  meta::EEventType::CollectItemOnLevel);
    EXPECT_EQ(AllIds(), (std::vector<std::string>{"active", "Planned", "planned"}));
    auto* kept = dynamic_cast<meta::EventCollectItemOnLevel*>(Find("active"));
    EXPECT_EQ(kept->MaxLevel, 100) << "the maximum level is always taken";
    // The file gives 48 hours for this event. The 240 it was saved with stay, so a download cannot
    // shorten an event that is running.
    EXPECT_EQ(kept->TimeDuration, 240h) << "a running event keeps its definition";
    EXPECT_EQ(kept->CurrentCount, 3);
}

TEST_F(EventManagerTest, TheListProgressAndEndedIdsLastAcrossARestart) {
    Saved({Keys("keys"), Streak("streak"), Keys("closed")});
    events->ActivateEvent("keys");
    events->ActivateEvent("streak");
    events->CloseEvent("closed");
    events->CollectItems("keys", 7);
    events->Strike5LevelDone();
    // Set on the event itself and not through the manager, so it depends on the save that follows.
    Find("keys")->FirstShowInMenu(true);
    // The pause makes the manager write its list. It is fired last so that the saved state holds
    // all the changes above.
    bus.Fire(core::ApplicationPauseSignal{true});

    Restart();
    // Looked up again, because the restart builds new event objects from the saved text.
    auto* keys = dynamic_cast<meta::EventCollectItemOnLevel*>(Find("keys"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->CurrentCount, 7);
    EXPECT_TRUE(keys->FirstShowInMenu());
    // The skin is found again by its name while loading, so a restored event is ready to be shown.
    ASSERT_NE(keys->GetSkin(), nullptr);
    EXPECT_EQ(dynamic_cast<meta::EventStrikeFive*>(Find("streak"))->CurrentLevel, 1);
    EXPECT_EQ(events->GetEndedEventsIds(), (std::vector<std::string>{"closed"}));
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"keys", "streak"}));

    // The same file again after the restart: the closed one stays out, the running ones keep their progress.
    events->OnConfigurationLoaded(CollectFile(Event("keys") + "," + Event("closed", "20-06-2025", 24)),
                                  meta::EEventType::CollectItemOnLevel);
    EXPECT_EQ(Find("closed"), nullptr);
    EXPECT_EQ(dynamic_cast<meta::EventCollectItemOnLevel*>(Find("keys"))->CurrentCount, 7);
}

TEST_F(EventManagerTest, AnEventSavedWithoutItsContainerOrWithAGoneSkin) {
    auto bare = Keys("bare");
    // Claims a reward of its own without having a container for it. Asking for the reward must
    // then give an empty list.
    bare->IsCustomRewardInEvent = true;
    auto gone = Keys("gone");
    // A skin that no longer exists costs just this event its place; the one beside it is still
    // restored.
    gone->SkinName = "removed_skin";
    Saved({bare, gone});
    auto* restored = Find("bare");
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->GetCustomReward(false).Items.empty());
    EXPECT_EQ(Find("gone"), nullptr);
    EXPECT_TRUE(Logged("Skin removed_skin no found"));

    // A saved list naming a type the game does not have is refused whole.
    saves.profile.Data.Storage["running_events"] = R"({"$type":"IEvent[]","$value":[{"$type":"Evil","$value":{}}]})";
    Restart();
    // One unknown type is enough to refuse the list, so the manager starts with no events at all.
    EXPECT_TRUE(events->GetAllEvents().empty());
    EXPECT_TRUE(Logged("[EventManager] The saved events cannot be read"));
}

TEST_F(EventManagerTest, ProgressOperationsChangeOnlyTheirKind) {
    Saved({Keys("keys"), Streak("streak")});
    const int before = updates;
    const auto savesBefore = saves.saves.size();
    // Three calls that must change nothing: items for an event of another kind, a won level while
    // the streak is still planned, and a reset of no event. None of them may fire an update or
    // save.
    events->CollectItems("streak", 3);
    events->Strike5LevelDone();
    events->ResetEventProgress(nullptr);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(saves.saves.size(), savesBefore);
    // The first event in the list is the collect event, which has no reset of its own, so the call
    // ends in a log line.
    events->ResetEventProgress(events->GetAllEvents().front());
    EXPECT_TRUE(Logged("[EventManager] Event reset progress for unknown event: CollectItemOnLevel"));

    events->ActivateEvent("streak");
    events->Strike5LevelDone();
    events->Strike5LevelDone();
    events->ResetEventProgress(events->GetEventForType(meta::EEventType::StrikeFive));
    auto* streak = dynamic_cast<meta::EventStrikeFive*>(Find("streak"));
    // Two levels were won before the reset. The level returns to 0 and the attempt rises to 2,
    // while the highest level reached stays at 3.
    EXPECT_EQ(streak->CurrentLevel, 0);
    EXPECT_EQ(streak->EventAttempt, 2);
    EXPECT_EQ(streak->MaxReachedLevel, 3);

    events->EventToEndOfList(events->GetAllEvents().front());
    EXPECT_EQ(AllIds(), (std::vector<std::string>{"streak", "keys"}));
}

TEST_F(EventManagerTest, EnteringTheMenuActualises) {
    Saved({Keys("keys")});
    const int before = updates;
    using app::GameStateChangedSignal;
    bus.Fire(std::make_shared<GameStateChangedSignal>(GameStateChangedSignal{save::GameState::Menu, save::GameState::Empty}));
    // Coming from the Empty state does not count as a return to the menu. Coming from gameplay
    // does, and gives exactly one update.
    EXPECT_EQ(updates, before);
    bus.Fire(std::make_shared<GameStateChangedSignal>(GameStateChangedSignal{save::GameState::Menu, save::GameState::Gameplay}));
    EXPECT_EQ(updates, before + 1);
}

TEST_F(EventManagerTest, ResetWipesTheEventsAndDownloadsBothFilesAgain) {
    PutCollect(CollectFile(Event("keys")));
    PutStreak(StreakFile(Event("streak", "01-06-2025", 240, R"("pack": "p")")));
    StartRun();
    // The two files arrive independently over several frames, so the test waits for both before it
    // uses them.
    ASSERT_TRUE(FramesUntil([&] { return events->GetAllEvents().size() == 2; }));
    events->ActivateEvent("keys");
    events->CollectItems("keys", 5);

    events->Reset();
    // Sorted because the order in which the letters are removed does not matter.
    std::sort(inbox.removed.begin(), inbox.removed.end());
    EXPECT_EQ(inbox.removed, (std::vector<std::string>{"keys", "streak"})) << "their inbox letters go";
    ASSERT_TRUE(FramesUntil([&] { return events->GetAllEvents().size() == 2; }));
    // Lets the remaining work finish, so the count and state are read from the list that stays.
    Settle();
    EXPECT_EQ(dynamic_cast<meta::EventCollectItemOnLevel*>(Find("keys"))->CurrentCount, 0) << "progress wiped";
    EXPECT_EQ(Find("keys")->GetEventState(), meta::EEventState::Planned);

    // A broken file is refused, and cached all the same.
    PutStreak("{broken");
    events->Reset();
    ASSERT_TRUE(WaitLogged("Event config broken, clear local data."));
    // The broken streak file does not hold back the collect file, so keys still arrives.
    ASSERT_TRUE(FramesUntil([&] { return Find("keys") != nullptr; }));
    Settle();
    EXPECT_EQ(AllIds(), (std::vector<std::string>{"keys"}));

    // A file the server lost.
    std::filesystem::remove(content.path() / kVersion / "common" / "events_collect.json");
    events->Reset();
    ASSERT_TRUE(WaitLogged("Event config not found on remote."));

    // Nothing listed: the list stays empty, two lines written.
    configs.names.clear();
    const int lines = CountLogged("Events config not found in available configs list.");
    events->Reset();
    EXPECT_TRUE(events->GetAllEvents().empty());
    // One line for each of the two files that are looked for.
    EXPECT_EQ(CountLogged("Events config not found in available configs list."), lines + 2);

    // With the routine runner inactive nothing is downloaded.
    configs.names = {"events_collect", "events_strike5"};
    async->gameObject().SetActive(false);
    events->Reset();
    // Ten rounds give a download the chance to show up, so the empty list means that none was
    // started.
    Settle(10);
    EXPECT_TRUE(events->GetAllEvents().empty());
    async->gameObject().SetActive(true);
}

TEST_F(EventManagerTest, TheCheats) {
    Saved({Keys("keys")});
    events->RegisterCheats();
    ASSERT_TRUE(cheats.cheats.contains("add_event_item"));
    ASSERT_TRUE(cheats.cheats.contains("reset_event"));
    // A reference into the registry, usable until the cheats are unregistered below.
    const devtools::Cheat& add = cheats.cheats.at("add_event_item");
    EXPECT_EQ(add.LocalKitId, "ui.windows.dev_menu.cheat.events.collect.add_item");
    ASSERT_EQ(add.Arguments.size(), 4u);
    // No event is active yet, so the cheat logs its refusal and adds nothing. After the activation
    // the second argument adds 5 items.
    add.Actions.at(0)(add.Arguments.at(0));
    EXPECT_TRUE(Logged("Sorry... Button not active"));
    events->ActivateEvent("keys");
    add.Actions.at(0)(add.Arguments.at(1));
    EXPECT_EQ(dynamic_cast<meta::EventCollectItemOnLevel*>(Find("keys"))->CurrentCount, 5);

    cheats.cheats.at("reset_event").Actions.at(0)(std::any{});
    // Checked at once, without waiting for frames in which a download could fill the list again.
    EXPECT_TRUE(events->GetAllEvents().empty());
    events->UnRegisterCheats();
    EXPECT_TRUE(cheats.cheats.empty());
}

}  // namespace
}  // namespace event_test
