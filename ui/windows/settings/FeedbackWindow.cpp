/*
 * Invites the player to write to support and builds the mail link for it. Each of the three
 * buttons hides the window and reports the rating from the last Show with its own EReview value;
 * the feedback button then opens the link. SupportLink gathers the live values, with fallbacks for
 * absent services, and the static SupportMailLink turns them into text, so the link format depends
 * on its arguments alone. Show and Hide bracket the screen time through _spentTime.
 */
#include "ui/windows/settings/FeedbackWindow.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "core/text/ILocalizationSystem.h"
#include "online/packs/UrlSettings.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/IFeedbackServices.h"

#include <cctype>
#include <cmath>

namespace ui {

namespace {

// Replaces each occurrence in place. The search resumes after the inserted text, so a replacement
// that contains the placeholder is not expanded again. The placeholder must not be empty: it would
// match at every step and the loop would not end.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string FeedbackWindow::PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: std::isalnum is undefined for negative values other than EOF, and
    // the shift below needs an index from 0 to 15. Text is handled byte by byte, so a UTF-8
    // character of two bytes becomes two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out.push_back(static_cast<char>(c));
        } else {
            // The high half comes first: "&" is 0x26, giving "%26".
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0f]);
        }
    }
    return out;
}

// The "%20", the parentheses and the "U" are added after encoding; encoding the joined text would
// turn "%20" into "%2520". With "1.2", "a", "(x)", level 7 and an updated game the version part is
// "1.2.a%28x%29%20(L7)U".
std::string FeedbackWindow::SupportMailLink(const std::string& email, const std::string& shortVersion,
                                            const std::string& remoteSettingsVersion, const std::string& abTestSuffix,
                                            int level, bool gameUpdated, const std::optional<std::string>& login) {
    // "{0}.{1}{2}%20(L{3}){4}{5}", each value encoded on its own.
    std::string version = PercentEncode(shortVersion) + "." + PercentEncode(remoteSettingsVersion) +
                          PercentEncode(abTestSuffix) + "%20(L" + std::to_string(level) + ")" + (gameUpdated ? "U" : "");
    // The brackets and colon are encoded along with the login, so login "7" adds "%5BUID%3A7%5D".
    if (login) version += PercentEncode("[UID:" + *login + "]");
    std::string link(kSupportUrlTemplate);
    // Encoded values hold no placeholder: after a "%" come two hex digits.
    Replace(link, "%VERSION%", version);
    // Keeping "@" leaves the address readable as user and domain; other special bytes in it are
    // still escaped.
    Replace(link, "%EMAIL%", PercentEncode(email, "@"));
    return link;
}

void FeedbackWindow::Construct(MenuWindowManager& menuWindowManager, IFeedbackServices* feedbackServices,
                               const online::UrlSettings* urlSettings, platform::ui::IUrlOpener* urlOpener) {
    _menu = &menuWindowManager;
    _services = feedbackServices;
    _urlSettings = urlSettings;
    _urlOpener = urlOpener;
    menuWindowManager.RegisterWindow(*this);
}

void FeedbackWindow::Initialize() {
    BaseWindow::Initialize();
    const std::pair<platform::engine::ObjectRef<UIButton2022>*, void (FeedbackWindow::*)()> handlers[] = {
        {&_feedbackButton, &FeedbackWindow::OnFeedbackClick},
        {&_closeButton, &FeedbackWindow::OnCloseClick},
        {&_laterButton, &FeedbackWindow::OnLaterClick},
    };
    // The tokens are held in _clicks because the handlers capture this; Dispose drops them. A
    // button that is not set in the scene is skipped.
    for (const auto& [button, handler] : handlers) {
        if (UIButton2022* target = button->Get()) {
            _clicks.push_back(target->onClick().Add([this, handler = handler] { (this->*handler)(); }));
        }
    }
    // Show sets no texts, so the labels are filled here before the first showing.
    Localize();
}

void FeedbackWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
}

void FeedbackWindow::Localize() {
    auto set = [this](const platform::engine::ObjectRef<platform::ui::Text>& ref, const char* key) {
        // Without a localization system the key itself is shown, so the label is not left blank.
        if (platform::ui::Text* text = ref.Get()) text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(key) : key);
    };
    set(_labelText, "ui.window.feedback.label");
    set(_descriptionText, "ui.window.feedback.info");
    set(_feedbackText, "ui.window.feedback.feedback");
    set(_laterText, "ui.window.feedback.later");
}

void FeedbackWindow::Show(std::vector<std::any> args) {
    // Throws before any state or analytics changes if the argument is missing or of another type.
    _params = std::any_cast<FeedbackWindowParams>(args.at(0));
    _spentTime = platform::engine::Time::realtimeSinceStartup();
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::Feedback);
    BaseWindow::Show(std::move(args));
}

int FeedbackWindow::WholeSecondsSince(float start) {
    // With the default rounding mode 2.5 seconds reports 2 and 3.5 reports 4.
    return static_cast<int>(std::nearbyint(platform::engine::Time::realtimeSinceStartup() - start));
}

void FeedbackWindow::Hide() {
    if (_gameAnalyticsGroup != nullptr) {
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::Feedback, WholeSecondsSince(_spentTime));
    }
    BaseWindow::Hide();
}

void FeedbackWindow::OnCloseClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    // The rating is read after the hide, which works because Hide leaves _params alone; clearing
    // them there would change what all three buttons report.
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV3(_params.Rating, EReview::Close);
}

void FeedbackWindow::OnLaterClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV3(_params.Rating, EReview::NotNow);
}

void FeedbackWindow::OnFeedbackClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV3(_params.Rating, EReview::ContactUs);
    // The link is built at the click, so it carries the current level and login rather than those
    // at showing time.
    if (_urlOpener != nullptr) _urlOpener->OpenURL(SupportLink());
}

std::string FeedbackWindow::SupportLink() const {
    std::optional<std::string> login;
    if (_saveManager != nullptr) {
        if (save::ISaveStorage* profile = _saveManager->GetActiveStorage(); profile != nullptr && profile->IsUserRegister()) {
            // A registered player without a login gives an empty string, not an absent one, so the
            // link still carries "[UID:]" in encoded form. Only an unregistered player or a
            // missing profile omits the tag.
            login = profile->GetUserLogin().value_or("");
        }
    }
    // Without services the fallbacks make the version part ".a%20(L0)", so a link can still be
    // built.
    const bool haveServices = _services != nullptr;
    return SupportMailLink(_urlSettings != nullptr ? _urlSettings->SupportEmail : std::string(),
                           haveServices ? _services->GetShortVersion() : std::string(),
                           haveServices ? _services->GetRemoteSettingsVersion() : std::string("a"),
                           haveServices ? _services->GetSupportUrlVersionString() : std::string(),
                           haveServices ? _services->GetCurrentLevel() : 0, haveServices && _services->IsGameUpdated(),
                           login);
}

void FeedbackWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_labelText", _labelText);
    fields.Field("_descriptionText", _descriptionText);
    fields.Field("_feedbackText", _feedbackText);
    fields.Field("_laterText", _laterText);
    fields.Field("_closeButton", _closeButton);
    fields.Field("_feedbackButton", _feedbackButton);
    fields.Field("_laterButton", _laterButton);
}

}  // namespace ui
