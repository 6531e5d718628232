// The sink base's events of the meta game and the services around the
// levels, read from the recording sink of a tier-1 player: name, keys in
// order, each value and its kind, the absent map.

#include "analytics/core/GameAnalyticsGroup.h"
#include "meta/events/IEvent.h"
#include "tests/analytics/core/AnalyticsWireText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analytics_meta_test {
namespace {

using analytics::AnalyticsItemMap;
using analytics::EAnalyticsItemType;
using analytics::IGameAnalyticsGroup;

using Case = analytics_test::CatalogueCase;
// Adds nothing to the shared catalogue fixture; it gives these tests their own suite name and
// takes Check from its base.
class MetaEventsTest : public analytics_test::CatalogueTest {};

// A fixed moment on 2 January 2026 in UTC, so the expected dates do not depend on the clock or the
// time zone of the machine. Day(3) is written as 2026-01-02T03:00:00.000Z.
core::DateTime Day(int hour) {
    using namespace std::chrono;
    return core::DateTime{sys_days{year{2026} / 1 / 2} + hours{hour}};
}

// Coins are written under currency_added, while the other items get a key made for the item, here
// LifeInfinity_added. The coins stand first in the expected lines.
const AnalyticsItemMap kItems{{EAnalyticsItemType::Coin, 100}, {EAnalyticsItemType::LifeInfinity, 1}};
// Taken from the enumeration, so the tests pass the same text that the event type's name yields.
// The won and lost events choose their extra keys by it.
const std::string kStrikeFive = core::EnumToString(meta::EEventType::StrikeFive);

TEST_F(MetaEventsTest, NotificationsSharingAndTheSettingsScreen) {
    Check({
        {"notifications", [](IGameAnalyticsGroup& g) {
             g.PushNotificationEnable();
             g.PushNotificationClick("n1");
             g.PushNotificationPlanned("n2");
         },
         {"push_notification_enable -", "push_notification_click notification_id=n1:text",
          "push_notification_planed notification_id=n2:text"}},
        {"sign-up by name", [](IGameAnalyticsGroup& g) { g.UserSignup(analytics::EAuthNetwork::GameCenter); },
         {"user_signup authentication_network=GameCenter:text"}},
        {"share and accept", [](IGameAnalyticsGroup& g) {
             // The kind of share and the network are written by their enumerator names, with OK_ru
             // keeping its case and underscore. Both events use the same four keys in the same
             // order.
             g.SocialShare(analytics::EShareKind::Image, analytics::ESocialPlatform::OK_ru, "me", "you");
             g.SocialAccept(analytics::EShareKind::Invite, analytics::ESocialPlatform::VK, "a", "b");
         },
         {"social_share share_type=Image:text social_network=OK_ru:text sender_id=me:text recipientId=you:text",
          "social_accept share_type=Invite:text social_network=VK:text sender_id=a:text recipientId=b:text"}},
        {"support keeps the index; privacy has no map", [](IGameAnalyticsGroup& g) {
             // The 7 goes out as it was passed, without a shift to another numbering.
             g.SupportButtonClick(7);
             g.PrivacyButtonClick();
         },
         {"support_button level_number=7:i32", "privacy_button -"}},
        {"the base sends nothing for these", [](IGameAnalyticsGroup& g) {
             // The expected list is empty, so a single event from any of these calls fails the
             // case. A change that makes the base report one of them has to move that call into a
             // case of its own.
             g.TutorialStart("t");
             g.TutorialStep("t", 2);
             g.TutorialComplete("t");
             g.TaskCancelled(3);
             g.SessionBegin(analytics::EAnalyticsSessionBeginType::Push, "tag", "data");
             g.TabVisit(app::ETab{});
             g.ScreenVisit(analytics::EScreenType::Settings);
             g.ScreenSpentTime(analytics::EScreenType::Settings, 4);
             g.UpdateUserProperties(analytics::ParameterMap{{"a", 1}});
             g.Flush();
             g.SetCrashlyticsCustomKey("k", "v");
             g.LogException(std::runtime_error("boom"));
             g.ExceptionOccured("t", "c", "s", "h");
             // Items are passed here and still nothing is sent, in contrast to
             // AdSuperChestRewardReceived, which does send an event.
             g.AdChestRewardReceived(kItems);
         },
         {}},
    });
}

TEST_F(MetaEventsTest, RatingsReturnsUpdatesAndConfiguration) {
    Check({
        {"returns by pattern without a map", [](IGameAnalyticsGroup& g) {
             // The day is part of the event name, so 7 gives returned_on_d7 and the event needs no
             // map.
             g.UserReturnedRolling(7);
             g.UserReturned(7);
         },
         {"returned_on_d7 -", "returned_on_d7_r -"}},
        {"ratings send members", [](IGameAnalyticsGroup& g) {
             g.RateV1(4);
             // Trigger and rating have the kind member here, whereas the sign-up network and the
             // share kinds are written as text. Changing one to the other alters the wire even if
             // the name stays the same.
             g.RateV2(ui::ERateTrigger::LevelChest, ui::ERating::Good);
             // This call, RateV4 and RateGP share the name rate_window and can be told apart only
             // by their keys: a review, a reason with stars, or no map.
             g.RateV3(ui::ERating::Bad, ui::EReview::ContactUs);
             // The trigger is sent under the key reason here, but under trigger in RateV2.
             g.RateV4(ui::ERating::Close, ui::ERateTrigger::Settings, 2);
             g.RateGP();
         },
         {"rating_v1 rate=4:i32", "rating trigger=LevelChest:member rating=Good:member",
          "rate_window rating=Bad:member review=ContactUs:member",
          "rate_window rating=Close:member reason=Settings:member stars=2:i32", "rate_window -"}},
        {"updates and configuration share one name", [](IGameAnalyticsGroup& g) {
             g.UpdateRequired("2.1");
             g.ConfigUpdated("a", "b", "common");
             // Uses the same event name as ConfigUpdated but carries only the coins given, so the
             // keys are what separates the two.
             g.UpdateGame(50);
         },
         {"min_version version=2.1:text",
          "config_update previous_version=a:text current_version=b:text name=common:text",
          "config_update currency_added=50:i32"}},
        {"survey", [](IGameAnalyticsGroup& g) {
             // The flag is not sent as a bool: true becomes the text filled_out and false the text
             // skipped.
             g.SurveyWindowOpened(true);
             g.SurveyWindowOpened(false);
         },
         {"survey_window_opened result=filled_out:text", "survey_window_opened result=skipped:text"}},
        {"promotion", [](IGameAnalyticsGroup& g) {
             // The enabled event has no placement; both clicks add it as their last key.
             g.PromoButtonEnabled("p1", "game2");
             g.PromoButtonClick("p1", "game2", "menu");
             g.PromoButtonClickPlay("p1", "game2", "menu");
         },
         {"promo_button_enabled id=p1:text project=game2:text",
          "promo_button_click id=p1:text project=game2:text placement=menu:text",
          "promo_button_click_play id=p1:text project=game2:text placement=menu:text"}},
    });
}

// Two notations matter below: a pair of braces is a map that is present but empty, while a dash
// elsewhere means that no map was sent. The daily reward writes its day after the items and as
// text, so day 3 is 3:text.
TEST_F(MetaEventsTest, ChestsRewardsAndMail) {
    Check({
        {"daily reward: items, then the day as text",
         [](IGameAnalyticsGroup& g) { g.DailyRewardReceived(3, kItems); },
         {"daily_reward_received currency_added=100:i32 LifeInfinity_added=1:i32 day=3:text"}},
        {"chests by kind", [](IGameAnalyticsGroup& g) {
             g.ResourceChestRewardReceived(kItems);
             // Item keys cannot be derived from the enumerator name by one rule: SuperVanInfinity
             // becomes SuperVan_time_added, while LifeInfinity keeps its whole name.
             g.WinStarChestRewardReceived({{EAnalyticsItemType::SuperVanInfinity, 2}});
             // An item with a count of 0 is dropped, which leaves an empty map. The event is still
             // sent.
             g.ChallengeChestRewardReceived({{EAnalyticsItemType::Hammer, 0}});
             // No items at all gives the same empty map as a lone zero item.
             g.LevelChestRewardReceived({});
             g.StarChestRewardReceived({{EAnalyticsItemType::ChallengeMedal, 1}});
             g.AdSuperChestRewardReceived({{EAnalyticsItemType::Coin, 5}});
         },
         {"resource_chest_reward_received currency_added=100:i32 LifeInfinity_added=1:i32",
          "stars_chest_reward_received SuperVan_time_added=2:i32", "challenge_chest_reward_received {}",
          "levels_chest_reward_received {}", "star_chest_reward_received ChallengeMedal_added=1:i32",
          "adsuper_chest_reward_received currency_added=5:i32"}},
        {"event chest: its keys before the items",
         [](IGameAnalyticsGroup& g) { g.EventChestRewardReceived(kItems, 2, "e1", "CollectItemOnLevel"); },
         {"event_chest_reward_received proof_added=2:i32 event_id=e1:text event_type=CollectItemOnLevel:text "
          "currency_added=100:i32 LifeInfinity_added=1:i32"}},
        {"promo chest only with coins, even 0", [](IGameAnalyticsGroup& g) {
             // Two calls, one expected event: without a coin entry the promo chest sends nothing,
             // even though two hammers were received.
             g.PromoChestRewardReceived({{EAnalyticsItemType::Hammer, 2}});
             // What counts is that the coin entry exists, not its amount. The 0 is written here,
             // unlike the zero hammer of the challenge chest above.
             g.PromoChestRewardReceived({{EAnalyticsItemType::Coin, 0}});
         },
         {"promo_reward_received currency_added=0:i32"}},
        {"a letter never sends its title",
         [](IGameAnalyticsGroup& g) { g.LetterOpened("m1", "Hello player", {{EAnalyticsItemType::Coin, 10}}); },
         {"letter_opened mail_id=m1:text currency_added=10:i32"}},
    });
}

TEST_F(MetaEventsTest, ClansTheSocialLogInAndSaveChannels) {
    // Player texts are values only, whatever they hold.
    const std::string clan = "Tom's \"best\" clan";
    // Holds an apostrophe and double quotes. The expected lines are built from the same string, so
    // any escaping or trimming of the clan name would fail the case.
    Check({
        {"clans", [&](IGameAnalyticsGroup& g) {
             g.CreateTeam(clan, true, 12);
             g.JoinTeam(clan, "t1");
             g.LeaveTeam(clan, "t1");
             // The reason is written by its enumerator name with the case kept, unlike the log-in
             // result further down.
             g.TeamLeaderChanged(clan, "Ann", analytics::EChangeOwnerReason::Over30day);
             g.TeamPlayerKicked(clan, "Bob");
             g.RequestTeamHelp();
             // The 5 is reported as coins given to the sender, under the key that the rewards use
             // as well.
             g.SendTeamHelp(5);
             g.SendTeamMessage("hi all");
         },
         {"create_team team_name=" + clan + ":text is_open=true:bool min_level=12:i32",
          "join_team team_name=" + clan + ":text team_id=t1:text", "leave_team team_name=" + clan + ":text team_id=t1:text",
          "team_leader_changed team_name=" + clan + ":text new_leader_name=Ann:text reason=Over30day:text",
          "team_player_kicked team_name=" + clan + ":text name=Bob:text", "ask_life -", "send_life currency_added=5:i32",
          "send_message message=hi all:text"}},
        {"social log-in lower-cased", [](IGameAnalyticsGroup& g) {
             // The enumerator Fail is written as fail, and a currency of 0 is still sent and not
             // left out.
             g.FBConnection(analytics::EFBConnectionResult::Fail, 0);
             g.FBDisconnection();
             g.AllStarsReceived();
         },
         {"fb_connection result=fail:text currency_added=0:i32", "fb_disconnect -", "all_stars_received -"}},
        {"channels: connections lower-cased, a conflict unchanged", [](IGameAnalyticsGroup& g) {
             // Connecting and disconnecting both lower-case the channel, whether it comes in mixed
             // case or in capitals. SavesConflict passes Device through as it is, so the two
             // spellings must not be unified.
             g.SaveConnection("GooglePlay");
             g.SaveDisconnection("FACEBOOK");
             g.SavesConflict("Device");
         },
         {"saves_connection channel=googleplay:text", "saves_disconnection channel=facebook:text",
          "saves_conflict channel=Device:text"}},
    });
}

TEST_F(MetaEventsTest, LiveEvents) {
    Check({
        {"started", [](IGameAnalyticsGroup& g) { g.EventStarted("e1", Day(3), "Halloween"); },
         {"event_started event_id=e1:text start_date=2026-01-02T03:00:00.000Z:time event_type=Halloween:text"}},
        {"won: the attempt only for a five-streak, before the items", [](IGameAnalyticsGroup& g) {
             // The attempt 2 is passed but dropped, because the type is not the five-streak.
             g.EventWon("e1", "CollectItemOnLevel", 2, {{EAnalyticsItemType::Coin, 1}});
             // The same attempt now appears between the event type and the items.
             g.EventWon("e2", kStrikeFive, 2, {{EAnalyticsItemType::Coin, 1}});
         },
         {"event_won event_id=e1:text event_type=CollectItemOnLevel:text currency_added=1:i32",
          "event_won event_id=e2:text event_type=" + kStrikeFive + ":text event_attempt=2:i32 currency_added=1:i32"}},
        {"lost: the level before the attempt for a five-streak", [](IGameAnalyticsGroup& g) {
             // The attempt 1 and the level 9 are both left out for this type. The closeness values
             // 0.5 and 0.25 are exact in binary, so their text is stable.
             g.EventLosed("e1", 0.5f, "Halloween", 1, Day(0), 9);
             // The five-streak adds two keys after the date: max_event_level=9 first and then
             // event_attempt=3, the reverse of the order in which they are passed.
             g.EventLosed("e2", 0.25f, kStrikeFive, 3, Day(1), 9);
         },
         {"event_losed event_id=e1:text closeness=0.5:f32 event_type=Halloween:text "
          "start_date=2026-01-02T00:00:00.000Z:time",
          "event_losed event_id=e2:text closeness=0.25:f32 event_type=" + kStrikeFive +
              ":text start_date=2026-01-02T01:00:00.000Z:time max_event_level=9:i32 event_attempt=3:i32"}},
        {"the guilty window", [](IGameAnalyticsGroup& g) { g.GuiltyWindow("witch"); },
         {"guilty_window choice=witch:text"}},
    });
}

TEST_F(MetaEventsTest, ProfilingRecordsSendOneEventEach) {
    // The time is never set on either record, which is why both expected lines show time=0.
    auto level = std::make_shared<analytics::LevelProfilerRecord>();
    level->Level = 4;
    level->Type = "Current";
    level->State = "Loading";
    level->IsDetailed = true;
    // The first two values are the average time 2.5 and the average rate 60, which the wire writes
    // the other way round. The 30 and the 61 have no key in the expected line; the last three are
    // the memory figures.
    level->Performance = analytics::ProfilerPerformance{2.5f, 60.0f, 30.0f, 61.0f, 100, 200, 50};
    // A record of the general type has no level, type, state or performance, so its event holds
    // the time alone.
    auto plain = std::make_shared<analytics::ProfilerRecord>();
    Check({
        {"a time profile: its name, then the zones", [](IGameAnalyticsGroup& g) {
             // Each zone becomes a key of its own after profileName, in the order given, with the
             // value as a 64-bit integer.
             g.TimeProfiler("boot", {{"scene", 120}, {"packs", 40}});
         },
         {"time_profiler profileName=boot:text scene=120:i64 packs=40:i64"}},
        {"a level record and a plain one", [&](IGameAnalyticsGroup& g) {
             // The names level and plain only label the records in the argument and do not reach
             // the wire. Both records go out under the same event name, one event each.
             g.LevelPerformance({{"level", level}, {"plain", plain}});
         },
         {"level_performance level=4:i32 type=Current:text state=Loading:text time=0:i64 avgFps=60:f32 "
          "avgTime=2.5:f32 memory_allocated=100:i64 memory_reserved=200:i64 memory_zolt=50:i64",
          "level_performance time=0:i64"}},
    });
}

}  // namespace
}  // namespace analytics_meta_test
