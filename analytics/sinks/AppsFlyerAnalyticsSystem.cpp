/*
 * Turns a small set of game events into calls on the attribution client: level wins, watched ads,
 * purchases and the install referrer. Named events end in LogEventInternal, which renders their
 * parameters as text and sends them. Purchases take a separate path through LogRevenue, whose
 * validation answer comes back to AppsFlyerTrackerCallbacks, and the referrer is fetched
 * asynchronously and attached as additional data. Numbers in event parameters follow the current
 * culture's decimal separator, while purchase amounts are passed on without that step. The long
 * run of empty methods at the end marks the events this sink does not report.
 */
#include "analytics/sinks/AppsFlyerAnalyticsSystem.h"

#include <charconv>
#include <cstring>

#include "analytics/core/RevenueEventData.h"
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "analytics/sinks/GooglePlayInstallReferrer.h"
#include "core/culture/Culture.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "platform/attribution/AttributionSdk.h"

namespace analytics {

namespace {

// The current culture's decimal separator, looked up once per culture.
char CultureDecimalSeparator() {
    // The statics keep the last culture seen and its separator, so formatting a sample is repeated
    // just when the current culture differs from the remembered one.
    static std::string culture;
    static char separator = '.';
    if (culture != core::Culture::Current()) {
        culture = core::Culture::Current();
        // 1.5 with one decimal gives "1.5" or "1,5", so the character at index 1 is the separator.
        // A sample shorter than three characters has no such position to trust, and the point is
        // used instead.
        const std::string sample = core::Culture::FormatFixed(1.5, 1);
        separator = sample.size() >= 3 ? sample[1] : '.';
    }
    return separator;
}

// Expects text written with a point and swaps each point for the culture's separator: with a comma
// culture "12.75" becomes "12,75". Digits, sign and exponent stay as they are, and no group
// separators are added. When the separator is already a point the text is returned untouched.
std::string CultureNumber(std::string invariant) {
    const char separator = CultureDecimalSeparator();
    if (separator != '.') {
        for (char& c : invariant) {
            if (c == '.') c = separator;
        }
    }
    return invariant;
}

// Gives a parameter value the text form used in attribution events. Booleans become "True" or
// "False" with a capital, and fractional numbers, the optional double included, get the culture's
// separator. The other kinds keep what ToText returns, so a point inside a string value, such as a
// version or a product id, is not rewritten.
std::string AttributionText(const AnalyticsValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (std::holds_alternative<float>(value) || std::holds_alternative<double>(value) ||
        std::holds_alternative<std::optional<double>>(value)) {
        return CultureNumber(ToText(value));
    }
    return ToText(value);
}

// Parses without regard to the culture, since from_chars accepts just the point as separator.
// Reading stops at the first character that doesn't fit, so "4.99 USD" gives 4.99. Text that
// doesn't start with a number, or a number out of range, leaves the value at 0, and no error is
// reported.
double InvariantDouble(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// The callbacks object and the attribution client are held by reference, so both must outlive this
// sink. The public key is kept as given and used in LogRevenue, where purchases are sent for
// validation.
AppsFlyerAnalyticsSystem::AppsFlyerAnalyticsSystem(std::string publicKey, AppsFlyerTrackerCallbacks& trackerCallbacks,
                                                   AnalyticsGlobalContext& analyticsGlobalContext,
                                                   save::ISaveManager& saveManager,
                                                   online::IRemoteSettingsManager& remoteSettingsManager,
                                                   platform::attribution::IAttributionSdk& attribution)
    : GenericAnalyticsSystem(analyticsGlobalContext, saveManager, remoteSettingsManager),
      _publicKey(std::move(publicKey)),
      _trackerCallbacks(trackerCallbacks),
      _attribution(attribution) {}

// A null pointer means an event without parameters and gives an empty map, so the client gets a
// map either way.
std::map<std::string, std::string> AppsFlyerAnalyticsSystem::ToTextMap(const ParameterMap* parameters) {
    std::map<std::string, std::string> values;
    if (parameters == nullptr) return values;
    for (const auto& [key, value] : *parameters) values[key] = AttributionText(value);
    return values;
}

// The last step for this sink's named events. Nothing here asks whether the client is initialised;
// the event is handed over at once.
void AppsFlyerAnalyticsSystem::LogEventInternal(std::string_view eventName, const ParameterMap* parameters) {
    _attribution.sendEvent(std::string(eventName), ToTextMap(parameters));
}

// Of the many arguments just the level number matters here. A milestone win sends its own event
// first and the general one after it: level 30 gives "level_30_won" and then "af_level_achieved"
// with af_level 30, while level 7 gives the second alone.
void AppsFlyerAnalyticsSystem::LevelWon(int levelNumber, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int,
                                        int, int, int, int, int, int, bool, int, int, int, float, int, int, int, int,
                                        bool, bool, const TimeBoosterUsedInfo&, int, int, int, int, bool) {
    // Milestones are 1, 5 and 10, then each multiple of 30: 30, 60, 90 and so on. The test for a
    // positive number is needed because 0 % 30 is 0, which would otherwise count level 0 as a
    // milestone.
    if (levelNumber == 1 || levelNumber == 5 || levelNumber == 10 || (levelNumber > 0 && levelNumber % 30 == 0)) {
        LogEventInternal("level_" + std::to_string(levelNumber) + "_won", nullptr);
    }
    // The parameters are given as a lambda, so the map is built when LogBuilt calls it and not
    // before.
    LogBuilt("af_level_achieved", [&] { return ParameterMap{{"af_level", levelNumber}}; });
}

void AppsFlyerAnalyticsSystem::ForwardImpression(const std::optional<meta::AppLovinImpressionData>& impressionData) {
    if (impressionData) (void)_attribution.isInitialized();
}

// One watched video can send up to three events, depending on the count. A count of 10 sends
// "ad_rewarded_watched_10", "ad_rewarded_watched_plus5" and "ad_rewarded_video"; 25 sends the last
// two; 7 sends "ad_rewarded_video" alone.
void AppsFlyerAnalyticsSystem::AdRewardedVideoWatched(meta::EAdType, meta::EAdPlacement,
                                                      const std::optional<meta::AppLovinImpressionData>& impressionData,
                                                      const AnalyticsItemMap&, int count) {
    if (count == 5 || count == 10 || count == 15 || count == 20) {
        LogEvent("ad_rewarded_watched_" + std::to_string(count), nullptr);
    }
    // This test is separate from the one above, not an else branch, so 5, 10, 15 and 20 send both
    // their own event and this one. Beyond 20 it goes on firing at each further multiple of five.
    if (count % 5 == 0) LogEvent("ad_rewarded_watched_plus5", nullptr);
    LogEventInternal("ad_rewarded_video", nullptr);
    ForwardImpression(impressionData);
}

void AppsFlyerAnalyticsSystem::AdInterstitialWatched(meta::EAdType, meta::EAdPlacement,
                                                     const std::optional<meta::AppLovinImpressionData>& impressionData) {
    LogEvent("ad_interstitial", nullptr);
    ForwardImpression(impressionData);
}

// Sends a purchase for validation together with its signature, payload, price and currency name.
// The answer doesn't return here: it goes to the listener of the callbacks object, which logs it.
void AppsFlyerAnalyticsSystem::LogRevenue(const RevenueEventData& revenueEventData) {
    const meta::BuyResultArgs& result = revenueEventData.BuyResultArgs;
    // The price goes through its text form and the culture-free parser, then is narrowed to float.
    // Price text that can't be parsed becomes 0 and is still sent.
    const float price = static_cast<float>(InvariantDouble(result.Price.ToString()));
    // The local amount is the price times the event's coefficient: a price of 4 with a coefficient
    // of 0.5 gives 2. Both amounts use ToText directly and skip the culture step of
    // AttributionText, so they don't follow the separator used in event parameters.
    const platform::attribution::TextMap extra = {
        {"revenue_local ", ToText(AnalyticsValue(price * revenueEventData.Coefficient))}};
    _attribution.validateAndSendInAppPurchase(_publicKey, result.Signature, result.Payload,
                                              ToText(AnalyticsValue(price)),
                                              std::string(core::EnumName(result.CurrencyType)), extra,
                                              _trackerCallbacks.ValidationListener());
}

// Asks for the Google Play install referrer and returns without waiting for it. On success the
// details are logged and attached to the client as additional data; on failure a trace line is
// written and nothing is attached.
void AppsFlyerAnalyticsSystem::FirstInteractionLoaded() {
    core::LogSystem::Trace("[AppsFlyer] Install detected, try to get InstallReferrer info");
    // The request may finish after this sink is gone, and the lambda holds a plain this pointer.
    // The weak pointer to _alive is what shows whether the pointer may still be used.
    GooglePlayInstallReferrer::GetInstallInfo(
        [this, alive = std::weak_ptr<bool>(_alive)](const GooglePlayInstallReferrerDetails& details) {
            // Must stay ahead of any use of this. An expired pointer or a flag set to false both
            // mean the sink is no longer there to serve, and the answer is dropped.
            if (auto live = alive.lock(); !live || !*live) return;
            core::LogSystem::Trace("[AppsFlyer] InstallReferrer info received. \ninstallReferrer: " +
                                   details.InstallReferrer + ",\n" + "clickTime: " +
                                   std::to_string(details.ReferrerClickTimestampSeconds) + ",\n" +
                                   "installBegin: " + std::to_string(details.InstallBeginTimestampSeconds));
            // The timestamps are passed as decimal text in whole seconds, since the additional
            // data is given as text pairs.
            _attribution.setAdditionalData({{"gp_referrer", details.InstallReferrer},
                                            {"gp_click_time", std::to_string(details.ReferrerClickTimestampSeconds)},
                                            {"gp_install_begin", std::to_string(details.InstallBeginTimestampSeconds)}});
        },
        [] { core::LogSystem::Trace("[AppsFlyer] InstallReferrer info not received, some error occured"); });
}

// From here on the bodies are empty on purpose of the interface: the call is accepted and nothing
// reaches the attribution client. Giving one of them a body starts a new event at the client.
void AppsFlyerAnalyticsSystem::ScreenVisit(EScreenType) {}
void AppsFlyerAnalyticsSystem::ScreenSpentTime(EScreenType, int) {}
void AppsFlyerAnalyticsSystem::LevelStart(int, const BoosterUsedInfo&, int, EUsedRecommendedBoosterStatus, bool, int, int, int, int, bool, bool, const TimeBoosterUsedInfo&) {}
void AppsFlyerAnalyticsSystem::LevelLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, bool, int, float, int, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int) {}
void AppsFlyerAnalyticsSystem::LevelQuit(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, ELevelQuitReason, int, int, bool, int, int, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int) {}
// Challenge levels send nothing, so winning one neither raises a milestone event nor reports
// "af_level_achieved".
void AppsFlyerAnalyticsSystem::ChallengeLevelStart(int, int, const BoosterUsedInfo&, int, int, EUsedRecommendedBoosterStatus, bool, int, bool, bool, const TimeBoosterUsedInfo&, int, int) {}
void AppsFlyerAnalyticsSystem::ChallengeLevelWon(int, int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, int, int, bool, int, int, int, int, int, bool, bool, const TimeBoosterUsedInfo&, int, int, int, int, int, bool) {}
void AppsFlyerAnalyticsSystem::ChallengeLevelLosed(int, int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, bool, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int, int, int) {}
void AppsFlyerAnalyticsSystem::ChallengeLevelQuit(int, int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, ELevelQuitReason, int, int, int, bool, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int, int, int) {}
void AppsFlyerAnalyticsSystem::PreviousLevelStart(int) {}
void AppsFlyerAnalyticsSystem::PreviousLevelWon(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, bool) {}
void AppsFlyerAnalyticsSystem::PreviousLevelLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int) {}
void AppsFlyerAnalyticsSystem::PreviousLevelQuit(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, ELevelQuitReason) {}
void AppsFlyerAnalyticsSystem::LevelDeadlockDetected(int, level::EResourceType) {}
void AppsFlyerAnalyticsSystem::TutorialStart(const std::string&) {}
void AppsFlyerAnalyticsSystem::TutorialStep(const std::string&, int) {}
void AppsFlyerAnalyticsSystem::TutorialComplete(const std::string&) {}
void AppsFlyerAnalyticsSystem::PushNotificationEnable() {}
void AppsFlyerAnalyticsSystem::PushNotificationClick(const std::string&) {}
void AppsFlyerAnalyticsSystem::PushNotificationPlanned(const std::string&) {}
void AppsFlyerAnalyticsSystem::UserSignup(EAuthNetwork) {}
void AppsFlyerAnalyticsSystem::SocialShare(EShareKind, ESocialPlatform, const std::string&, const std::string&) {}
void AppsFlyerAnalyticsSystem::SocialAccept(EShareKind, ESocialPlatform, const std::string&, const std::string&) {}
// Purchases reach the client through LogRevenue, not through this call.
void AppsFlyerAnalyticsSystem::InAppPurchaseReceived(const meta::PremiumProduct&, const std::string&, float) {}
void AppsFlyerAnalyticsSystem::AdException(meta::EAdPlacement, int, const std::string&) {}
void AppsFlyerAnalyticsSystem::CurrencyForFree(int, core::EBuyItemReason) {}
void AppsFlyerAnalyticsSystem::ItemPurchase(EAnalyticsItemType, int, float) {}
void AppsFlyerAnalyticsSystem::ItemForFree(EAnalyticsItemType, int, core::EBuyItemReason) {}
void AppsFlyerAnalyticsSystem::ItemSpent(EAnalyticsItemType) {}
void AppsFlyerAnalyticsSystem::PurchaseLife(float, float) {}
void AppsFlyerAnalyticsSystem::PurchaseEnergy(float, float) {}
void AppsFlyerAnalyticsSystem::TaskCancelled(int) {}
void AppsFlyerAnalyticsSystem::SupportButtonClick(int) {}
void AppsFlyerAnalyticsSystem::PrivacyButtonClick() {}
void AppsFlyerAnalyticsSystem::NoLifes() {}
void AppsFlyerAnalyticsSystem::NoEnergy() {}
void AppsFlyerAnalyticsSystem::RateV1(int) {}
void AppsFlyerAnalyticsSystem::RateV2(ui::ERateTrigger, ui::ERating) {}
void AppsFlyerAnalyticsSystem::RateV3(ui::ERating, ui::EReview) {}
void AppsFlyerAnalyticsSystem::SessionBegin(EAnalyticsSessionBeginType, const std::string&, const std::string&) {}
void AppsFlyerAnalyticsSystem::DailyRewardReceived(int, const AnalyticsItemMap&) {}
void AppsFlyerAnalyticsSystem::TabVisit(app::ETab) {}
void AppsFlyerAnalyticsSystem::StorageLifeUsed(int, int) {}
void AppsFlyerAnalyticsSystem::DoubleTheReward(int, int) {}
void AppsFlyerAnalyticsSystem::InAppError(meta::BuyRequestFailureReason) {}
void AppsFlyerAnalyticsSystem::SaleChestClick(const std::string&, const std::string&) {}
void AppsFlyerAnalyticsSystem::CreateTeam(const std::string&, bool, int) {}
void AppsFlyerAnalyticsSystem::JoinTeam(const std::string&, const std::string&) {}
void AppsFlyerAnalyticsSystem::LeaveTeam(const std::string&, const std::string&) {}
void AppsFlyerAnalyticsSystem::TeamLeaderChanged(const std::string&, const std::string&, EChangeOwnerReason) {}
void AppsFlyerAnalyticsSystem::TeamPlayerKicked(const std::string&, const std::string&) {}
void AppsFlyerAnalyticsSystem::RequestTeamHelp() {}
void AppsFlyerAnalyticsSystem::SendTeamHelp(int) {}
void AppsFlyerAnalyticsSystem::SendTeamMessage(const std::string&) {}
void AppsFlyerAnalyticsSystem::AdDoubleChestReward(core::EChestType, int) {}
void AppsFlyerAnalyticsSystem::AdBoosterReward(core::BoosterType) {}
void AppsFlyerAnalyticsSystem::FBConnection(EFBConnectionResult, int) {}
void AppsFlyerAnalyticsSystem::FBDisconnection() {}
void AppsFlyerAnalyticsSystem::AllStarsReceived() {}
void AppsFlyerAnalyticsSystem::SaveConnection(const std::string&) {}
void AppsFlyerAnalyticsSystem::SaveDisconnection(const std::string&) {}
void AppsFlyerAnalyticsSystem::SurveyWindowOpened(bool) {}

}  // namespace analytics
