#pragma once
// The menu's invitation to write to support after a rating (registered with
// the menu window manager), shown with args[0] a FeedbackWindowParams
// (anything else throws std::bad_any_cast). Feedback hides it and opens the
// device's mail program on a message to the support address; later and
// close only hide it. Nothing opens it yet.
//
// The mail link is "mailto:" + address + "?subject=" + the subject; every
// value put into it is percent-encoded (only letters, digits and "-._~"
// stay, and "@" in the address), so a login or version tag holding "&",
// "?", "#", "%" or a line break adds no field to the link. The template's
// own "%20" stay.

#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/settings/RateWindow.h"

#include <optional>
#include <string>
#include <string_view>

namespace online {
struct UrlSettings;
}
namespace platform::ui {
class IUrlOpener;
class Text;
}  // namespace platform::ui

namespace ui {

class IFeedbackServices;

struct FeedbackWindowParams {
    ERating Rating = ERating::Good;
    std::string Label;
};

class FeedbackWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "FeedbackWindow";
    static constexpr std::string_view kSupportUrlTemplate = "mailto:%EMAIL%?subject=Ambertrail:%20%VERSION%";

    // The support link for these values; `login` is the player's login when
    // registered with the maker's web service.
    static std::string SupportMailLink(const std::string& email, const std::string& shortVersion,
                                       const std::string& remoteSettingsVersion, const std::string& abTestSuffix,
                                       int level, bool gameUpdated, const std::optional<std::string>& login);
    // Every byte but letters, digits, "-._~" and those in `keep` as "%XX".
    static std::string PercentEncode(std::string_view text, std::string_view keep = {});
    // Real seconds since `start` (real time since start-up), to the nearest
    // whole second, halves to the even one: the screen time both feedback
    // windows report as they hide.
    static int WholeSecondsSince(float start);

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, IFeedbackServices* feedbackServices,
                   const online::UrlSettings* urlSettings, platform::ui::IUrlOpener* urlOpener);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;
    void OnCloseClick() override;

    void OnLaterClick();
    void OnFeedbackClick();
    const FeedbackWindowParams& Params() const { return _params; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;

private:
    std::string SupportLink() const;

    MenuWindowManager* _menu = nullptr;
    IFeedbackServices* _services = nullptr;
    const online::UrlSettings* _urlSettings = nullptr;
    platform::ui::IUrlOpener* _urlOpener = nullptr;

    platform::engine::ObjectRef<platform::ui::Text> _labelText;
    platform::engine::ObjectRef<platform::ui::Text> _descriptionText;
    platform::engine::ObjectRef<platform::ui::Text> _feedbackText;
    platform::engine::ObjectRef<platform::ui::Text> _laterText;
    platform::engine::ObjectRef<UIButton2022> _closeButton;
    platform::engine::ObjectRef<UIButton2022> _feedbackButton;
    platform::engine::ObjectRef<UIButton2022> _laterButton;
    FeedbackWindowParams _params;
    float _spentTime = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
