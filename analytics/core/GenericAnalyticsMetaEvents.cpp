// The sink base's events of the meta game and the services around the
// levels: notifications, sharing, ratings, returns, chests, clans, the social
// log-in, configuration, live events, save channels, promotion, profiling.

#include "analytics/core/AnalyticsText.h"
#include "analytics/core/GenericAnalyticsSystem.h"
#include "meta/rewards/IEvent.h"

#include <chrono>

namespace analytics {

namespace {

bool IsStrikeFive(const std::string& eventType) {
    return eventType == core::EnumName(meta::EEventType::StrikeFive);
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
void GenericAnalyticsSystem::TutorialStep(const std::string&, int) {}
void GenericAnalyticsSystem::TutorialComplete(const std::string&) {}

void GenericAnalyticsSystem::PushNotificationEnable() { LogEvent("push_notification_enable", nullptr); }

void GenericAnalyticsSystem::PushNotificationClick(const std::string& notificationId) {
    constexpr std::string_view name = "push_notification_click";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"notification_id", notificationId}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::PushNotificationPlanned(const std::string& notificationId) {
    constexpr std::string_view name = "push_notification_planed";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"notification_id", notificationId}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::UserSignup(EAuthNetwork network) {
    constexpr std::string_view name = "user_signup";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"authentication_network", text::Name(network)}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::SocialShare(EShareKind shareType, ESocialPlatform socialNetwork,
                                         const std::string& senderId, const std::string& recipientId) {
    constexpr std::string_view name = "social_share";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"share_type", text::Name(shareType)},
                                  {"social_network", text::Name(socialNetwork)},
                                  {"sender_id", senderId},
                                  {"recipientId", recipientId}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::SocialAccept(EShareKind shareType, ESocialPlatform socialNetwork,
                                          const std::string& senderId, const std::string& recipientId) {
    constexpr std::string_view name = "social_accept";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"share_type", text::Name(shareType)},
                                  {"social_network", text::Name(socialNetwork)},
                                  {"sender_id", senderId},
                                  {"recipientId", recipientId}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::TaskCancelled(int) {}

void GenericAnalyticsSystem::SupportButtonClick(int level) {
    constexpr std::string_view name = "support_button";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"level_number", level}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::PrivacyButtonClick() { LogEvent("privacy_button", nullptr); }
void GenericAnalyticsSystem::SessionBegin(EAnalyticsSessionBeginType, const std::string&, const std::string&) {}
void GenericAnalyticsSystem::TabVisit(app::ETab) {}

// ---- ratings, returns, updates and configuration ----

void GenericAnalyticsSystem::UserReturnedRolling(int i) {
    const std::string name = "returned_on_d" + std::to_string(i);
    LogEvent(name, nullptr);
}

void GenericAnalyticsSystem::UserReturned(int day) {
    const std::string name = "returned_on_d" + std::to_string(day) + "_r";
    LogEvent(name, nullptr);
}

void GenericAnalyticsSystem::RateV1(int currentRate) {
    constexpr std::string_view name = "rating_v1";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"rate", currentRate}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::RateV2(ui::ERateTrigger trigger, ui::ERating rating) {
    constexpr std::string_view name = "rating";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"trigger", Member(trigger)}, {"rating", Member(rating)}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::RateV3(ui::ERating rating, ui::EReview review) {
    constexpr std::string_view name = "rate_window";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"rating", Member(rating)}, {"review", Member(review)}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::RateV4(ui::ERating rating, ui::ERateTrigger trigger, int stars) {
    constexpr std::string_view name = "rate_window";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"rating", Member(rating)}, {"reason", Member(trigger)}, {"stars", stars}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::RateGP() { LogEvent("rate_window", nullptr); }

void GenericAnalyticsSystem::UpdateRequired(const std::string& version) {
    constexpr std::string_view name = "min_version";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"version", version}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::ConfigUpdated(const std::string& previousVersion, const std::string& version,
                                           const std::string& configName) {
    constexpr std::string_view name = "config_update";
    if (!WillSend(name)) return;
    const ParameterMap parameters{
        {"previous_version", previousVersion}, {"current_version", version}, {"name", configName}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::UpdateGame(int currencyAdded) {
    constexpr std::string_view name = "config_update";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"currency_added", currencyAdded}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::SurveyWindowOpened(bool result) {
    constexpr std::string_view name = "survey_window_opened";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"result", std::string(result ? "filled_out" : "skipped")}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::PromoButtonEnabled(const std::string& id, const std::string& project) {
    constexpr std::string_view name = "promo_button_enabled";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"id", id}, {"project", project}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::PromoButtonClick(const std::string& id, const std::string& project,
                                              const std::string& placement) {
    constexpr std::string_view name = "promo_button_click";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"id", id}, {"project", project}, {"placement", placement}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::PromoButtonClickPlay(const std::string& id, const std::string& project,
                                                  const std::string& placement) {
    constexpr std::string_view name = "promo_button_click_play";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"id", id}, {"project", project}, {"placement", placement}};
    LogEvent(name, &parameters);
}

// ---- chests, rewards and mail ----

void GenericAnalyticsSystem::DailyRewardReceived(int day, const AnalyticsItemMap& itemsAdded) {
    constexpr std::string_view name = "daily_reward_received";
    if (!WillSend(name)) return;
    ParameterMap parameters;
    MergeItemsAddedDictionary(parameters, itemsAdded);
    parameters.Set("day", std::to_string(day));
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::AdChestRewardReceived(const AnalyticsItemMap&) {}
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
    ParameterMap parameters{{"proof_added", proofAdded}, {"event_id", eventId}, {"event_type", eventType}};
    MergeItemsAddedDictionary(parameters, itemsAdded);
    LogEvent(name, &parameters);
}

// Sent only when the chest granted coins, even none.
void GenericAnalyticsSystem::PromoChestRewardReceived(const AnalyticsItemMap& itemsAdded) {
    const int* coins = itemsAdded.Find(EAnalyticsItemType::Coin);
    if (coins == nullptr) return;
    constexpr std::string_view name = "promo_reward_received";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"currency_added", *coins}};
    LogEvent(name, &parameters);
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
    constexpr std::string_view name = "create_team";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"team_name", teamName}, {"is_open", isOpen}, {"min_level", minLevel}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::JoinTeam(const std::string& teamName, const std::string& teamId) {
    constexpr std::string_view name = "join_team";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"team_name", teamName}, {"team_id", teamId}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::LeaveTeam(const std::string& teamName, const std::string& teamId) {
    constexpr std::string_view name = "leave_team";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"team_name", teamName}, {"team_id", teamId}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                                               EChangeOwnerReason changeOwnerResult) {
    constexpr std::string_view name = "team_leader_changed";
    if (!WillSend(name)) return;
    const ParameterMap parameters{
        {"team_name", teamName}, {"new_leader_name", newLeaderName}, {"reason", text::Name(changeOwnerResult)}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::TeamPlayerKicked(const std::string& teamName, const std::string& kickedName) {
    constexpr std::string_view name = "team_player_kicked";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"team_name", teamName}, {"name", kickedName}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::RequestTeamHelp() { LogEvent("ask_life", nullptr); }

void GenericAnalyticsSystem::SendTeamHelp(int currencyAdded) {
    constexpr std::string_view name = "send_life";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"currency_added", currencyAdded}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::SendTeamMessage(const std::string& message) {
    constexpr std::string_view name = "send_message";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"message", message}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::FBConnection(EFBConnectionResult result, int currencyAdded) {
    constexpr std::string_view name = "fb_connection";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"result", text::Lower(result)}, {"currency_added", currencyAdded}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::FBDisconnection() { LogEvent("fb_disconnect", nullptr); }
void GenericAnalyticsSystem::AllStarsReceived() { LogEvent("all_stars_received", nullptr); }

void GenericAnalyticsSystem::SaveConnection(const std::string& apiName) {
    constexpr std::string_view name = "saves_connection";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"channel", text::AsciiLower(apiName)}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::SaveDisconnection(const std::string& apiName) {
    constexpr std::string_view name = "saves_disconnection";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"channel", text::AsciiLower(apiName)}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::SavesConflict(const std::string& channel) {
    constexpr std::string_view name = "saves_conflict";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"channel", channel}};
    LogEvent(name, &parameters);
}

// ---- live events ----

void GenericAnalyticsSystem::GuiltyWindow(const std::string& choice) {
    constexpr std::string_view name = "guilty_window";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"choice", choice}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::EventStarted(const std::string& eventId, core::DateTime date,
                                          const std::string& eventType) {
    constexpr std::string_view name = "event_started";
    if (!WillSend(name)) return;
    const ParameterMap parameters{{"event_id", eventId}, {"start_date", date}, {"event_type", eventType}};
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::EventWon(const std::string& eventId, const std::string& eventType, int eventAttempt,
                                      const AnalyticsItemMap& itemsAdded) {
    constexpr std::string_view name = "event_won";
    if (!WillSend(name)) return;
    ParameterMap parameters{{"event_id", eventId}, {"event_type", eventType}};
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
    zones.Reserve(records.size());
    for (const auto& [zone, milliseconds] : records) zones.Set(zone, milliseconds);
    parameters.Join(zones);
    LogEvent(name, &parameters);
}

// One event per record. A plain record has no performance values: it sends
// its time (and its level keys) only.
void GenericAnalyticsSystem::LevelPerformance(const ProfilerRecords& dictionary) {
    constexpr std::string_view name = "level_performance";
    for (const auto& [key, record] : dictionary) {
        if (record == nullptr || !WillSend(name)) continue;
        ParameterMap parameters;
        if (const auto* level = dynamic_cast<const LevelProfilerRecord*>(record.get())) {
            parameters.Set("level", level->Level);
            parameters.Set("type", level->Type);
            parameters.Set("state", level->State);
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(record->StopWatch.Elapsed());
        parameters.Set("time", static_cast<std::int64_t>(elapsed.count()));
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

void GenericAnalyticsSystem::SetCrashlyticsCustomKey(const std::string&, const std::string&) {}
void GenericAnalyticsSystem::LogException(const std::exception&) {}
void GenericAnalyticsSystem::ExceptionOccured(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {}

#undef ANALYTICS_ITEMS_EVENT

}  // namespace analytics
