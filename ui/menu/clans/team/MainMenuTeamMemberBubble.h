#pragma once
// The bubble next to a member's row in the clan window's member list: when
// the member was last active and, for the clan's owner looking at another
// member, the owner hand-over and the ban, each after a confirmation.
//
// Protocol: the container injects it (Construct records its resting place)
// and initialises it (hidden, the buttons heard). Show(member, world
// position) moves it there and fades it in over 0.25 s; a fade still running
// is dropped first, so a hide caught mid-fade no longer deactivates it.
// Hide forgets the member and fades out over 0.1 s; at the end the bubble is
// deactivated, back at its resting place, and both action buttons are
// interactable again. Each frame while it shows a member the age text is
// written again. A press of ban or owner change disables both buttons (until
// the bubble has hidden) and asks through the generic dialog; "yes" sends
// the request for the member still shown and hides the bubble at once; a
// failure is logged and reported in the error dialog.
//
// Ages: the member's last activity (universal time) against the server
// clock once it has been loaded, else the device clock; "just now" for none
// or a time in the future.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "online/backend/records/UserDescription.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {
class ILocalizationSystem;
class LogSystem;
}  // namespace core
namespace online {
class ClansManager;
class NetworkTimeManager;
class ProfileManager;
}  // namespace online
namespace platform::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class UIButton2022;
class WindowManager;

class MainMenuTeamMemberBubble : public platform::engine::Behaviour,
                                 public platform::di::IInitializable,
                                 public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "MainMenuTeamMemberBubble";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(core::LogSystem* logSystem, online::ClansManager* clansManager,
                   core::ILocalizationSystem* localizationSystem, online::NetworkTimeManager* networkTimeManager,
                   WindowManager& windowManager, online::ProfileManager* profileManager);
    void Initialize() override;
    void Dispose() override;

    void Show(const online::UserDescription& member, const platform::engine::Vector3& worldPosition);
    void Hide();
    bool IsShowing() const;
    const std::optional<online::UserDescription>& Member() const { return _userDescription; }

    void SetState(const online::UserDescription& member);
    std::string GetTime(core::DateTime lastActiveAt) const;
    std::string GetTimeString(core::TimeSpan span) const;

    void OnBanClick();
    void OnOwnerChangeClick();
    void OnCloseClick() { Hide(); }
    void BanUser();
    void ChangeOwner();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void AskToConfirm(const char* textKey, void (MainMenuTeamMemberBubble::*confirmed)());
    void SetActionsInteractable(bool interactable);
    void ShowFailure(const char* action, std::exception_ptr error);
    void StopFade();

    platform::engine::ObjectRef<platform::ui::Text> _timeText;
    platform::engine::ObjectRef<platform::ui::RectTransform> _buttonsContent;
    platform::engine::ObjectRef<UIButton2022> _banButton;
    platform::engine::ObjectRef<UIButton2022> _ownerChangeButton;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::ObjectRef<UIButton2022> _closeButton;

    core::LogSystem* _logSystem = nullptr;
    online::ClansManager* _clansManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::NetworkTimeManager* _networkTimeManager = nullptr;
    WindowManager* _windowManager = nullptr;
    online::ProfileManager* _profileManager = nullptr;

    platform::engine::Vector3 _defaultLocalPosition{};
    std::optional<online::UserDescription> _userDescription;
    platform::engine::CallbackToken _banClick;
    platform::engine::CallbackToken _ownerChangeClick;
    platform::engine::CallbackToken _closeClick;
};

}  // namespace ui
