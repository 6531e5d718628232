#pragma once
// The member info bubble of the clans page: when a member was last online
// and, for the clan's owner looking at another member, the hand-over and
// ban actions, each asked to be confirmed inside the bubble. The ages are
// measured against the server clock once it is loaded (else the device's).
//
// The interface lays out by anchored positions: the bubble is placed by
// moving its anchored position until its pivot sits on the given world point.
//
// Protocol: injected once with the page; hidden at construction. A member
// entry's info button shows, moves or toggles it; its close button, the
// confirmation's buttons, a deactivator and the page's Hide hide it. The
// requests' failures show the generic error dialog. The player's role is
// not checked again at confirmation: the backend decides.

#include "online/backend/records/UserDescription.h"
#include "core/time/TimeSpan.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "ui/menu/clanstab/EUserItemInfoBubbleState.h"

#include <string>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace online {
class ClansManager;
class INetworkTimeManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class WindowManager;

class UserItemInfoBubble : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UserItemInfoBubble";

    void Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                   online::ClansManager* clansManager, WindowManager* windowManager,
                   online::INetworkTimeManager* networkTimeManager);

    void Show(const platform::engine::Vector3& position, const online::UserDescription& member,
              EUserItemInfoBubbleState state, bool isMe);
    void Toggle(const platform::engine::Vector3& position, const online::UserDescription& member,
                EUserItemInfoBubbleState state, bool isMe);
    void Hide();
    // The pivot of the bubble's rectangle in world space.
    platform::engine::Vector3 GetPosition() const;
    // The pivot of an interface object's rectangle in world space (its
    // transform's position when it has none): where an entry puts the bubble.
    static platform::engine::Vector3 PivotInWorld(const platform::engine::Component& component);
    bool IsShowing() const { return gameObject().activeSelf(); }

    void SetInfoState(const online::UserDescription& member, bool isMe);
    void SetAdminState(const online::UserDescription& member, bool isMe);
    void ConfirmOwnerAssign(const online::UserDescription& member);
    void ConfirmBan(const online::UserDescription& member);
    std::string GetOnlineAgo(core::TimeSpan span) const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    std::string OnlineText(const online::UserDescription& member, bool isMe) const;
    void Confirm(const char* messageKey, const online::UserDescription& member, bool ban);
    void ClickSound();
    void SetButtonTexts(const char* green, const char* red);
    void ClearButtons();

    platform::engine::ObjectRef<platform::ui::Text> _message;
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _buttons;
    platform::engine::ObjectRef<platform::ui::Button> _redButton;
    platform::engine::ObjectRef<platform::ui::Text> _redText;
    platform::engine::ObjectRef<platform::ui::Button> _greenButton;
    platform::engine::ObjectRef<platform::ui::Text> _greenText;

    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::ClansManager* _clansManager = nullptr;
    WindowManager* _windowManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    platform::ui::RectTransform* _rect = nullptr;
    platform::engine::CallbackToken _closeHide;
    platform::engine::CallbackToken _closeSound;
};

}  // namespace ui
