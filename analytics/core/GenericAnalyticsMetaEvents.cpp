// The sink base's events of the meta game and the services around the
// levels: notifications, sharing, ratings, returns, chests, clans, the social
// log-in, configuration, live events, save channels, promotion, profiling.

#include "analytics/core/AnalyticsText.h"
#include "analytics/core/GenericAnalyticsSystem.h"
#include "meta/events/IEvent.h"

#include <chrono>

namespace analytics {

namespace {

// Turns calls about the meta game into named events with a parameter map. Events without
// parameters go straight to LogEvent with a null map, and those whose map fits one expression hand
// LogBuilt a callable that creates it. Where items are merged or keys depend on a condition, the
// method asks WillSend first, gives up before building anything if refused, then fills a local map
// and passes its address to LogEvent. The methods assign no member fields here, so no call
// prepares another. The helpers keep the share keys and the exact, case-sensitive event type test
// in one place for their callers.
bool IsStrikeFive(const std::string& eventType) { return eventType == core::EnumName(meta::EEventType::StrikeFive); }

// The keys of a share and of its acceptance.
ParameterMap SocialParameters(EShareKind shareType, ESocialPlatform socialNetwork, const std::string& senderId,
                              const std::string& recipientId) {
    // Both enums are sent as the text that text::Name returns, not as numbers. Since SocialShare
    // and SocialAccept both take their map from here, renaming a key changes both events at once
    // and keeps them comparable.
    return ParameterMap{{"share_type", text::Name(shareType)},
                        {"social_network", text::Name(socialNetwork)},
                        {"sender_id", senderId},
                        {"recipientId", recipientId}};
}

}  // namespace

// A chest or reward event whose map holds only the granted items (possibly none).
#define ANALYTICS_ITEMS_EVENT(OPERATION, EVENT)                                  \
    void GenericAnalyticsSystem::OPERATION(const AnalyticsItemMap& itemsAdded) { \
        constexpr std::string_view name = EVENT;                                 \
        if (!WillSend(name)) return;                                             \
        ParameterMap parameters;                                                 \
        MergeItemsAddedDictionary(parameters, itemsAdded);                       \
        LogEvent(name, &parameters);                                             \
    }

// ---- tutorials, notifications, sharing and the settings screen ----

void GenericAnalyticsSystem::TutorialStart(const std::string&) {}
// An empty body with unnamed parameters means that the call is accepted but produces no event
// here. The same holds for the other empty methods below, so adding a call to one of them has no
// effect in this class.
void GenericAnalyticsSystem::TutorialStep(const std::string&, int) {}
void GenericAnalyticsSystem::TutorialComplete(const std::string&) {}

// The null pointer stands for "no parameters"; events that have some pass the address of a map
// instead.
void GenericAnalyticsSystem::PushNotificationEnable() { LogEvent("push_notification_enable", nullptr); }

void GenericAnalyticsSystem::PushNotificationClick(const std::string& notificationId) {
    // The callable captures by reference, here and in the other LogBuilt calls, so it has to run
    // before the method returns. Keeping it for later would leave it with dangling references to
    // the arguments.
    LogBuilt("push_notification_click", [&] { return ParameterMap{{"notification_id", notificationId}}; });
}

void GenericAnalyticsSystem::PushNotificationPlanned(const std::string& notificationId) {
    LogBuilt("push_notification_planed", [&] { return ParameterMap{{"notification_id", notificationId}}; });
}

void GenericAnalyticsSystem::UserSignup(EAuthNetwork network) {
    LogBuilt("user_signup", [&] { return ParameterMap{{"authentication_network", text::Name(network)}}; });
}

void GenericAnalyticsSystem::SocialShare(EShareKind shareType, ESocialPlatform socialNetwork,
                                         const std::string& senderId, const std::string& recipientId) {
    LogBuilt("social_share", [&] { return SocialParameters(shareType, socialNetwork, senderId, recipientId); });
}

void GenericAnalyticsSystem::SocialAccept(EShareKind shareType, ESocialPlatform socialNetwork,
                                          const std::string& senderId, const std::string& recipientId) {
    LogBuilt("social_accept", [&] { return SocialParameters(shareType, socialNetwork, senderId, recipientId); });
}

void GenericAnalyticsSystem::TaskCancelled(int) {}

void GenericAnalyticsSystem::SupportButtonClick(int level) {
    LogBuilt("support_button", [&] { return ParameterMap{{"level_number", level}}; });
}

void GenericAnalyticsSystem::PrivacyButtonClick() { LogEvent("privacy_button", nullptr); }
void GenericAnalyticsSystem::SessionBegin(EAnalyticsSessionBeginType, const std::string&, const std::string&) {}
void GenericAnalyticsSystem::TabVisit(app::ETab) {}

// ---- ratings, returns, updates and configuration ----

void GenericAnalyticsSystem::UserReturnedRolling(int i) {
    // The day becomes part of the event name instead of a parameter, so each day is an event of
    // its own: 7 gives "returned_on_d7". The number is not checked or padded, and -1 would give
    // "returned_on_d-1".
    const std::string name = "returned_on_d" + std::to_string(i);
    LogEvent(name, nullptr);
}

void GenericAnalyticsSystem::UserReturned(int day) {
    // The suffix separates this event from the one UserReturnedRolling sends for the same day: 7
    // gives "returned_on_d7_r" here and "returned_on_d7" there.
    const std::string name = "returned_on_d" + std::to_string(day) + "_r";
    LogEvent(name, nullptr);
}

void GenericAnalyticsSystem::RateV1(int currentRate) {
    LogBuilt("rating_v1", [&] { return ParameterMap{{"rate", currentRate}}; });
}

void GenericAnalyticsSystem::RateV2(ui::ERateTrigger trigger, ui::ERating rating) {
    // The trigger travels under the key "trigger" here but under "reason" in RateV4, so a query
    // over both events has to read both keys.
    LogBuilt("rating", [&] { return ParameterMap{{"trigger", Member(trigger)}, {"rating", Member(rating)}}; });
}

void GenericAnalyticsSystem::RateV3(ui::ERating rating, ui::EReview review) {
    // RateV3, RateV4 and RateGP share the event name "rate_window" and differ only in their
    // parameters: "review" marks this one, "reason" and "stars" mark RateV4, and RateGP sends
    // none.
    LogBuilt("rate_window", [&] { return ParameterMap{{"rating", Member(rating)}, {"review", Member(review)}}; });
}

void GenericAnalyticsSystem::RateV4(ui::ERating rating, ui::ERateTrigger trigger, int stars) {
    LogBuilt("rate_window", [&] {
        return ParameterMap{{"rating", Member(rating)}, {"reason", Member(trigger)}, {"stars", stars}};
    });
}

void GenericAnalyticsSystem::RateGP() { LogEvent("rate_window", nullptr); }

void GenericAnalyticsSystem::UpdateRequired(const std::string& version) {
    LogBuilt("min_version", [&] { return ParameterMap{{"version", version}}; });
}

void GenericAnalyticsSystem::ConfigUpdated(const std::string& previousVersion, const std::string& version,
                                           const std::string& configName) {
    LogBuilt("config_update", [&] {
        // All three values are passed on as given; the two versions are not compared, so equal
        // ones are still reported.
        return ParameterMap{{"previous_version", previousVersion}, {"current_version", version}, {"name", configName}};
    });
}

void GenericAnalyticsSystem::UpdateGame(int currencyAdded) {
    // Shares its event name with ConfigUpdated but none of its keys, so "currency_added" is what
    // tells the two apart in the data.
    LogBuilt("config_update", [&] { return ParameterMap{{"currency_added", currencyAdded}}; });
}

void GenericAnalyticsSystem::SurveyWindowOpened(bool result) {
    LogBuilt("survey_window_opened", [&] {
        // The conversion to std::string matters because the conditional yields a const char*,
        // which converts implicitly to bool, and the map also takes bool values, as "is_open" in
        // CreateTeam shows.
        return ParameterMap{{"result", std::string(result ? "filled_out" : "skipped")}};
    });
}

void GenericAnalyticsSystem::PromoButtonEnabled(const std::string& id, const std::string& project) {
    LogBuilt("promo_button_enabled", [&] { return ParameterMap{{"id", id}, {"project", project}}; });
}

void GenericAnalyticsSystem::PromoButtonClick(const std::string& id, const std::string& project,
                                              const std::string& placement) {
    LogBuilt("promo_button_click", [&] {
        return ParameterMap{{"id", id}, {"project", project}, {"placement", placement}};
    });
}

void GenericAnalyticsSystem::PromoButtonClickPlay(const std::string& id, const std::string& project,
                                                  const std::string& placement) {
    LogBuilt("promo_button_click_play", [&] {
        return ParameterMap{{"id", id}, {"project", project}, {"placement", placement}};
    });
}

// ---- chests, rewards and mail ----

void GenericAnalyticsSystem::DailyRewardReceived(int day, const AnalyticsItemMap& itemsAdded) {
    // One constant serves both the WillSend check and the LogEvent call, so the name that is
    // checked cannot drift from the name that is sent.
    constexpr std::string_view name = "daily_reward_received";
    if (!WillSend(name)) return;
    ParameterMap parameters;
    MergeItemsAddedDictionary(parameters, itemsAdded);
    // The day is sent as text, so day 3 arrives as "3", unlike counts such as "proof_added", which
    // stay integers. Changing the type would change what receivers of this event see.
    parameters.Set("day", std::to_string(day));
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::AdChestRewardReceived(const AnalyticsItemMap&) {}
// Each of these lines expands to a whole method definition, which is why none ends in a semicolon.
// The first argument becomes the method name and the second the event name. A chest that needs
// further keys has to be written out, as EventChestRewardReceived is.
ANALYTICS_ITEMS_EVENT(ResourceChestRewardReceived, "resource_chest_reward_received")
ANALYTICS_ITEMS_EVENT(WinStarChestRewardReceived, "stars_chest_reward_received")
ANALYTICS_ITEMS_EVENT(ChallengeChestRewardReceived, "challenge_chest_reward_received")
ANALYTICS_ITEMS_EVENT(LevelChestRewardReceived, "levels_chest_reward_received")
ANALYTICS_ITEMS_EVENT(StarChestRewardReceived, "star_chest_reward_received")
ANALYTICS_ITEMS_EVENT(AdSuperChestRewardReceived, "adsuper_chest_reward_received")

void GenericAnalyticsSystem::EventChestRewardReceived(const AnalyticsItemMap& itemsAdded, int proofAdded,
                                                      const std::string& eventId, const std::string& eventType) {
    constexpr std::string_view name = "event_chest_reward_received";
    if (!WillSend(name)) return;
    // The fixed keys share one map with the merged items, so an item key must not be spelled like
    // one of these three.
    ParameterMap parameters{{"proof_added", proofAdded}, {"event_id", eventId}, {"event_type", eventType}};
    MergeItemsAddedDictionary(parameters, itemsAdded);
    LogEvent(name, &parameters);
}

// Sent only when the chest granted coins, even none.
void GenericAnalyticsSystem::PromoChestRewardReceived(const AnalyticsItemMap& itemsAdded) {
    // Find gives a pointer, which separates a missing entry from a zero one: a map with Coin at 0
    // sends "currency_added" 0, while a map without Coin sends nothing. Other granted items are
    // not reported. The null check has to stay ahead of the callable, which dereferences the
    // pointer.
    const int* coins = itemsAdded.Find(EAnalyticsItemType::Coin);
    if (coins == nullptr) return;
    LogBuilt("promo_reward_received", [&] { return ParameterMap{{"currency_added", *coins}}; });
}

// The title is not sent.
void GenericAnalyticsSystem::LetterOpened(const std::string& mailId, const std::string&,
                                          const AnalyticsItemMap& itemsAdded) {
    constexpr std::string_view name = "letter_opened";
    if (!WillSend(name)) return;
    ParameterMap parameters{{"mail_id", mailId}};
    MergeItemsAddedDictionary(parameters, itemsAdded);
    LogEvent(name, &parameters);
}

// ---- clans, the social log-in and save channels ----

void GenericAnalyticsSystem::CreateTeam(const std::string& teamName, bool isOpen, int minLevel) {
    LogBuilt("create_team", [&] {
        return ParameterMap{{"team_name", teamName}, {"is_open", isOpen}, {"min_level", minLevel}};
    });
}

void GenericAnalyticsSystem::JoinTeam(const std::string& teamName, const std::string& teamId) {
    LogBuilt("join_team", [&] { return ParameterMap{{"team_name", teamName}, {"team_id", teamId}}; });
}

void GenericAnalyticsSystem::LeaveTeam(const std::string& teamName, const std::string& teamId) {
    LogBuilt("leave_team", [&] { return ParameterMap{{"team_name", teamName}, {"team_id", teamId}}; });
}

void GenericAnalyticsSystem::TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                                               EChangeOwnerReason changeOwnerResult) {
    LogBuilt("team_leader_changed", [&] {
        return ParameterMap{
            {"team_name", teamName}, {"new_leader_name", newLeaderName}, {"reason", text::Name(changeOwnerResult)}};
    });
}

void GenericAnalyticsSystem::TeamPlayerKicked(const std::string& teamName, const std::string& kickedName) {
    LogBuilt("team_player_kicked", [&] { return ParameterMap{{"team_name", teamName}, {"name", kickedName}}; });
}

void GenericAnalyticsSystem::RequestTeamHelp() { LogEvent("ask_life", nullptr); }

void GenericAnalyticsSystem::SendTeamHelp(int currencyAdded) {
    LogBuilt("send_life", [&] { return ParameterMap{{"currency_added", currencyAdded}}; });
}

void GenericAnalyticsSystem::SendTeamMessage(const std::string& message) {
    LogBuilt("send_message", [&] { return ParameterMap{{"message", message}}; });
}

void GenericAnalyticsSystem::FBConnection(EFBConnectionResult result, int currencyAdded) {
    LogBuilt("fb_connection", [&] {
        // The result goes through text::Lower, whereas other enums in these events use text::Name
        // or Member; swapping the helper could change the values that are sent.
        return ParameterMap{{"result", text::Lower(result)}, {"currency_added", currencyAdded}};
    });
}

void GenericAnalyticsSystem::FBDisconnection() { LogEvent("fb_disconnect", nullptr); }
void GenericAnalyticsSystem::AllStarsReceived() { LogEvent("all_stars_received", nullptr); }

void GenericAnalyticsSystem::SaveConnection(const std::string& apiName) {
    // Lowering the name makes spellings that differ only in ASCII case count as one channel:
    // "Cloud" and "cloud" both give "cloud". SaveDisconnection does the same, so the two events
    // can be matched by channel.
    LogBuilt("saves_connection", [&] { return ParameterMap{{"channel", text::AsciiLower(apiName)}}; });
}

void GenericAnalyticsSystem::SaveDisconnection(const std::string& apiName) {
    LogBuilt("saves_disconnection", [&] { return ParameterMap{{"channel", text::AsciiLower(apiName)}}; });
}

void GenericAnalyticsSystem::SavesConflict(const std::string& channel) {
    // The channel is sent exactly as passed, without the lowering used by SaveConnection. A caller
    // that wants the values to match has to pass lower case.
    LogBuilt("saves_conflict", [&] { return ParameterMap{{"channel", channel}}; });
}

// ---- live events ----

void GenericAnalyticsSystem::GuiltyWindow(const std::string& choice) {
    LogBuilt("guilty_window", [&] { return ParameterMap{{"choice", choice}}; });
}

void GenericAnalyticsSystem::EventStarted(const std::string& eventId, core::DateTime date,
                                          const std::string& eventType) {
    LogBuilt("event_started", [&] {
        // The date is handed over as a DateTime and not formatted here, as in EventLosed, so both
        // events give "start_date" the same type.
        return ParameterMap{{"event_id", eventId}, {"start_date", date}, {"event_type", eventType}};
    });
}

void GenericAnalyticsSystem::EventWon(const std::string& eventId, const std::string& eventType, int eventAttempt,
                                      const AnalyticsItemMap& itemsAdded) {
    constexpr std::string_view name = "event_won";
    if (!WillSend(name)) return;
    ParameterMap parameters{{"event_id", eventId}, {"event_type", eventType}};
    // For other event types the attempt argument is ignored and the key is absent, not zero.
    // Receivers must therefore treat "event_attempt" as optional.
    if (IsStrikeFive(eventType)) parameters.Set("event_attempt", eventAttempt);
    MergeItemsAddedDictionary(parameters, itemsAdded);
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::EventLosed(const std::string& eventId, float closeness, const std::string& eventType,
                                        int eventAttempt, core::DateTime startDate, int maxEventLevel) {
    constexpr std::string_view name = "event_losed";
    if (!WillSend(name)) return;
    ParameterMap parameters{
        {"event_id", eventId}, {"closeness", closeness}, {"event_type", eventType}, {"start_date", startDate}};
    // Both keys appear together or not at all, depending on the event type. The level and attempt
    // passed for other types are dropped.
    if (IsStrikeFive(eventType)) {
        parameters.Set("max_event_level", maxEventLevel);
        parameters.Set("event_attempt", eventAttempt);
    }
    LogEvent(name, &parameters);
}

// ---- profiling and diagnostics ----

void GenericAnalyticsSystem::TimeProfiler(const std::string& profileName, const TimeProfilerRecords& records) {
    constexpr std::string_view name = "time_profiler";
    if (!WillSend(name)) return;
    ParameterMap parameters{{"profileName", profileName}};
    ParameterMap zones;
    // Makes room for one entry per record up front, so the loop need not grow the map step by
    // step.
    zones.Reserve(records.size());
    for (const auto& [zone, milliseconds] : records) zones.Set(zone, milliseconds);
    // Zone names become keys beside "profileName" in one flat map, so a zone should not bear that
    // name. With no records the loop adds nothing, yet the event is still sent.
    parameters.Join(zones);
    LogEvent(name, &parameters);
}

// One event per record. A plain record has no performance values: it sends
// its time (and its level keys) only.
void GenericAnalyticsSystem::LevelPerformance(const ProfilerRecords& dictionary) {
    constexpr std::string_view name = "level_performance";
    for (const auto& [key, record] : dictionary) {
        // A null record is skipped before anything dereferences it, and the loop goes on with the
        // next one. The permission to send is asked anew for each record that is not null.
        if (record == nullptr || !WillSend(name)) continue;
        // A fresh map for each record keeps level or performance keys of one record from leaking
        // into the next event.
        ParameterMap parameters;
        // The cast yields null for a record that is not a LevelProfilerRecord, and then the three
        // level keys are left out. The dictionary key is not sent in either case.
        if (const auto* level = dynamic_cast<const LevelProfilerRecord*>(record.get())) {
            parameters.Set("level", level->Level);
            parameters.Set("type", level->Type);
            parameters.Set("state", level->State);
        }
        // duration_cast cuts off towards zero, so 16.9 ms is sent as 16 and anything under one
        // millisecond as 0.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(record->StopWatch.Elapsed());
        // The type behind count() is left to the library, so the cast fixes it to 64 bits and the
        // map receives the same type on every platform.
        parameters.Set("time", static_cast<std::int64_t>(elapsed.count()));
        // Tests whether the record carries performance values before reading them; without them
        // the event has no such keys, rather than zeros. This is independent of the level check,
        // so a record may have either group, both or neither.
        if (const auto& performance = record->Performance) {
            parameters.Set("avgFps", performance->AverageFPS);
            parameters.Set("avgTime", performance->AverageTime);
            parameters.Set("memory_allocated", performance->MemoryAloceted);
            parameters.Set("memory_reserved", performance->MemoryReserved);
            parameters.Set("memory_zolt", performance->MemoryManaged);
        }
        LogEvent(name, &parameters);
    }
}

// The diagnostic calls from here on are empty too: keys, exceptions and their texts are neither
// stored nor sent by this class.
void GenericAnalyticsSystem::SetCrashlyticsCustomKey(const std::string&, const std::string&) {}
void GenericAnalyticsSystem::LogException(const std::exception&) {}
void GenericAnalyticsSystem::ExceptionOccured(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {}

#undef ANALYTICS_ITEMS_EVENT

}  // namespace analytics
