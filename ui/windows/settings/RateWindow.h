#pragma once
// The older rate prompt of the menu (registered with the menu window
// manager): like, dislike and, when its params ask, never. Like sends the
// player to the store page and thanks them half a second later; every
// answer but closing marks the game as rated. Nothing opens it yet.
//
// The shared parts of both rate windows live here: the params, the store
// step and the thank-you dialog (the answer kinds: RateAnswers.h).

#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/settings/RateAnswers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace app {
class AsyncManager;
}
namespace platform::ui {
class IUrlOpener;
}

namespace ui {

class IRateManager;

class RateWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "RateWindow";
    static constexpr float kThanksDelay = 0.5f;

    struct WindowParams {
        bool IsNeverButtonActive = false;
        ERateTrigger Trigger = ERateTrigger::Unknown;
    };

    // "market://details?id=" and the application's identifier.
    static std::string StorePageUrl();
    // The store page opens; the thank-you dialog follows after kThanksDelay
    // seconds (a routine on the shared runner; at once without one).
    static void OpenStoreAndThank(platform::ui::IUrlOpener* urlOpener, app::AsyncManager* asyncManager,
                                  WindowManager* windowManager, core::ILocalizationSystem* localization);
    static void ShowThanksDialog(WindowManager& windowManager, core::ILocalizationSystem* localization);

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, IRateManager* rateManager,
                   platform::ui::IUrlOpener* urlOpener, app::AsyncManager* asyncManager);

    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    void OnLikeClick();
    void OnNeverClick();
    void OnDislikeClick();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    MenuWindowManager* _menu = nullptr;
    IRateManager* _rateManager = nullptr;
    platform::ui::IUrlOpener* _urlOpener = nullptr;
    app::AsyncManager* _asyncManager = nullptr;

    platform::engine::ObjectRef<UIButton2022> _dislikeButton;
    platform::engine::ObjectRef<UIButton2022> _neverButton;
    platform::engine::ObjectRef<UIButton2022> _likeButton;
    WindowParams _currentParam;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
