/*
 * Places the bubble, fills its message and swaps the handlers of two shared buttons. Show picks
 * the info or the admin state; the admin handlers lead to Confirm, which puts yes and no handlers
 * on the same green and red buttons. Each of these steps therefore has to clear the handlers of
 * the step before. Hide only deactivates the object, and the next Show sets the message again.
 */
#include "ui/menu/clanstab/UserItemInfoBubble.h"

#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/WindowManager.h"

#include <chrono>
#include <exception>
#include <vector>

namespace ui {

namespace {

// Moves the bubble's pivot onto a world point by its anchored position.
void UserItemInfoBubbleMoveTo(platform::engine::Component& bubble, const platform::engine::Vector3& world) {
    auto* rect = bubble.gameObject().GetComponent<platform::ui::RectTransform>();
    platform::engine::SceneObject* parent = bubble.gameObject().parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::ui::RectTransform>() : nullptr;
    platform::ui::Canvas* canvas = nullptr;
    // The anchored way needs the bubble's rectangle, a parent with a rectangle and a canvas. If
    // one is missing, the transform is set directly.
    if (rect == nullptr || parentRect == nullptr || !platform::ui::RectTransform::FrameOf(bubble.gameObject(), &canvas) ||
        canvas == nullptr) {
        bubble.transform().SetPosition(world);
        return;
    }
    // The local origin of a rectangle is its pivot. Pivot and target are both brought through the
    // screen into the parent's space, and only their difference is applied, so the anchors need
    // not be known. With the pivot at (10, 20) and the target at (40, 5) the shift is (30, -15),
    // and an anchored position of (100, 100) becomes (130, 85).
    const auto current = rect->LocalToScreenPoint({0.0f, 0.0f});
    const auto to = parentRect->ScreenToLocalPoint(canvas->rootCanvas().WorldToScreenPoint(world));
    const auto from = current ? parentRect->ScreenToLocalPoint(*current) : std::nullopt;
    // If either point cannot be converted, the bubble stays where it was.
    if (!to || !from) return;
    rect->SetAnchoredPosition(rect->anchoredPosition() + (*to - *from));
}

}  // namespace

platform::engine::Vector3 UserItemInfoBubble::PivotInWorld(const platform::engine::Component& component) {
    if (const auto* rect = component.gameObject().GetComponent<platform::ui::RectTransform>()) {
        platform::engine::Vector3 corners[4];
        if (rect->GetWorldCorners(corners)) {
            const platform::engine::Vector2 pivot = rect->pivot();
            // Corners 0 and 2 lie opposite each other, and the pivot is a fraction of the span
            // between them. Corners at (2, 1) and (6, 3) with a pivot of (0.5, 0) give (4, 1).
            // Each axis is scaled by itself, which presumes a rectangle that is not rotated; z is
            // taken from corner 0.
            return corners[0] + platform::engine::Vector3{(corners[2].x - corners[0].x) * pivot.x,
                                                          (corners[2].y - corners[0].y) * pivot.y, 0.0f};
        }
    }
    return component.transform().position();
}

void UserItemInfoBubble::Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                                   online::ClansManager* clansManager, WindowManager* windowManager,
                                   online::INetworkTimeManager* networkTimeManager) {
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _clansManager = clansManager;
    _windowManager = windowManager;
    _networkTimeManager = networkTimeManager;
    // These two callbacks last as long as the bubble, so their tokens are stored. ClearButtons
    // leaves the close button alone.
    if (platform::ui::Button* close = _closeButton.Get()) {
        _closeHide = close->onClick().Add([this] { Hide(); });
        _closeSound = close->onClick().Add([this] { ClickSound(); });
    }
    _rect = gameObject().GetComponent<platform::ui::RectTransform>();
    gameObject().SetActive(false);
}

void UserItemInfoBubble::Show(const platform::engine::Vector3& position, const online::UserDescription& member,
                              EUserItemInfoBubbleState state, bool isMe) {
    // An open bubble is closed first, so the move and the new texts are applied while it is
    // inactive.
    if (gameObject().activeSelf()) Hide();
    UserItemInfoBubbleMoveTo(*this, position);
    if (state == EUserItemInfoBubbleState::Admin) {
        SetAdminState(member, isMe);
    } else {
        SetInfoState(member, isMe);
    }
    gameObject().SetActive(true);
}

// Position, member and state matter only when this opens the bubble; when it closes, they are
// ignored.
void UserItemInfoBubble::Toggle(const platform::engine::Vector3& position, const online::UserDescription& member,
                                EUserItemInfoBubbleState state, bool isMe) {
    if (gameObject().activeSelf()) {
        Hide();
    } else {
        Show(position, member, state, isMe);
    }
}

void UserItemInfoBubble::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

platform::engine::Vector3 UserItemInfoBubble::GetPosition() const { return PivotInWorld(*this); }

// For the player himself last_active_at is not read: the text is the just-now phrase whatever the
// record says.
std::string UserItemInfoBubble::OnlineText(const online::UserDescription& member, bool isMe) const {
    if (_localizationSystem == nullptr) return {};
    // The server clock once loaded: a device clock set wrong shows no member online for days.
    const std::string time =
        isMe ? _localizationSystem->_("ui.time.format.just_now")
             : GetOnlineAgo(std::chrono::duration_cast<core::TimeSpan>(chat::ChatNow(_networkTimeManager) -
                                                                       member.last_active_at));
    // The finished age text, unit and suffix included, is the single argument of the surrounding
    // phrase.
    const std::string args[] = {time};
    return _localizationSystem->_("ui.tabs.clans.online", args);
}

void UserItemInfoBubble::SetInfoState(const online::UserDescription& member, bool isMe) {
    if (platform::ui::Text* message = _message.Get()) message->SetText(OnlineText(member, isMe));
    // Only the _buttons object is switched off. Handlers from an earlier admin state stay attached
    // until SetAdminState clears them.
    if (platform::engine::SceneObject* buttons = _buttons.Get()) buttons->SetActive(false);
}

void UserItemInfoBubble::SetAdminState(const online::UserDescription& member, bool isMe) {
    if (platform::ui::Text* message = _message.Get()) message->SetText(OnlineText(member, isMe));
    SetButtonTexts("ui.tabs.clans.assign_owner", "ui.tabs.clans.ban_user");
    // This runs on every opening for the owner. Without the clearing, a second opening would leave
    // two question handlers and two click sounds on each button.
    ClearButtons();
    if (platform::ui::Button* green = _greenButton.Get()) {
        // The lambda holds its own copy of the member, because the entry that passed the reference
        // may be showing somebody else by the time of the click. The token is released and not
        // stored, so ClearButtons is what takes the handler off again.
        green->onClick().Add([this, member] { ConfirmOwnerAssign(member); }).Release();
        green->onClick().Add([this] { ClickSound(); }).Release();
        green->gameObject().SetActive(true);
    }
    if (platform::ui::Button* red = _redButton.Get()) {
        red->onClick().Add([this, member] { ConfirmBan(member); }).Release();
        red->onClick().Add([this] { ClickSound(); }).Release();
        red->gameObject().SetActive(true);
    }
    if (platform::engine::SceneObject* buttons = _buttons.Get()) buttons->SetActive(true);
}

std::string UserItemInfoBubble::GetOnlineAgo(core::TimeSpan span) const {
    if (_localizationSystem == nullptr) return {};
    using namespace std::chrono;
    const core::ILocalizationSystem& texts = *_localizationSystem;
    std::string text;
    if (span >= hours(24)) {
        // Whole days by integer division: 49 hours give 49 / 24 = 2, and exactly 24 hours give 1.
        const std::string days[] = {std::to_string(duration_cast<hours>(span).count() / 24)};
        text = texts._("ui.time.format.day", days);
    } else if (span < hours(1)) {
        // A future moment (a clock ahead of ours) is "just now" too.
        if (span < minutes(1)) return texts._("ui.time.format.just_now");
        // Cut off, not rounded: 59 minutes and 59 seconds give 59, and a full hour already falls
        // to the branch below.
        const std::string whole[] = {std::to_string(duration_cast<minutes>(span).count())};
        text = texts._("ui.time.format.minute", whole);
    } else {
        // Between 1 and 23 here: 23 hours and 59 minutes give 23.
        const std::string whole[] = {std::to_string(duration_cast<hours>(span).count())};
        text = texts._("ui.time.format.hour", whole);
    }
    // The just-now case has returned earlier, so the suffix follows only the texts that carry a
    // number.
    return text + " " + texts._("ui.time.format.ago");
}

void UserItemInfoBubble::SetButtonTexts(const char* green, const char* red) {
    // Without a localization system both labels keep the text they have.
    if (_localizationSystem == nullptr) return;
    if (platform::ui::Text* text = _greenText.Get()) text->SetText(_localizationSystem->_(green));
    if (platform::ui::Text* text = _redText.Get()) text->SetText(_localizationSystem->_(red));
}

void UserItemInfoBubble::ClearButtons() {
    if (platform::ui::Button* green = _greenButton.Get()) green->onClick().Clear();
    if (platform::ui::Button* red = _redButton.Get()) red->onClick().Clear();
}

void UserItemInfoBubble::ConfirmOwnerAssign(const online::UserDescription& member) {
    Confirm("ui.tabs.clans.owner_approve", member, false);
}

void UserItemInfoBubble::ConfirmBan(const online::UserDescription& member) {
    Confirm("ui.tabs.clans.ban_approve", member, true);
}

void UserItemInfoBubble::Confirm(const char* messageKey, const online::UserDescription& member, bool ban) {
    if (platform::ui::Text* message = _message.Get(); message != nullptr && _localizationSystem != nullptr) {
        // The question takes the place of the online text, which comes back with the next Show.
        message->SetText(_localizationSystem->_(messageKey));
    }
    SetButtonTexts("ui.window.exit.yes", "ui.window.exit.no");
    // The admin handlers have to go before the new ones are added, or a click on yes would also
    // ask the question again.
    ClearButtons();
    // The answer may come after the page is gone: the project's dialog outlives it.
    WindowManager* windows = _windowManager;
    if (platform::ui::Button* green = _greenButton.Get()) {
        green->onClick()
            .Add([this, member, ban, windows] {
                // Without a clans manager nothing is sent and the bubble stays open.
                if (_clansManager == nullptr) return;
                auto request = ban ? _clansManager->BanUser(member) : _clansManager->AssignNewOwner(member);
                // A string literal lives as long as the program, so the error handler can keep the
                // bare pointer however late the answer comes.
                const char* line = ban ? "[UserItemInfoBubble] ConfirmBan throw with error: "
                                       : "[UserItemInfoBubble] ConfirmOwnerAssign throw with error: ";
                // The handler captures the window manager and the log text but not the bubble,
                // which it therefore never touches.
                request.Catch([windows, line](std::exception_ptr error) {
                    core::LogSystem::Debug(line + platform::promise::ErrorText(error));
                    if (windows != nullptr) ShowOkDialog(*windows, "ui.common.error", "ui.common.error.unknown");
                });
                // Closes at once without waiting for the answer; a failure is seen only in the
                // debug log and the dialog.
                Hide();
            })
            .Release();
        green->onClick().Add([this] { ClickSound(); }).Release();
    }
    if (platform::ui::Button* red = _redButton.Get()) {
        // A no closes the whole bubble and does not lead back to the two actions.
        red->onClick().Add([this] { Hide(); }).Release();
        red->onClick().Add([this] { ClickSound(); }).Release();
    }
}

void UserItemInfoBubble::ClickSound() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
}

void UserItemInfoBubble::OnDestroy() {
    _closeHide.Reset();
    _closeSound.Reset();
    // The handlers on the green and red buttons capture this bubble and have no stored token, so
    // emptying the buttons is how they are detached.
    ClearButtons();
}

void UserItemInfoBubble::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_message", _message);
    fields.Field("_closeButton", _closeButton);
    fields.Field("_buttons", _buttons);
    fields.Field("_redButton", _redButton);
    fields.Field("_redText", _redText);
    fields.Field("_greenButton", _greenButton);
    fields.Field("_greenText", _greenText);
}

}  // namespace ui
