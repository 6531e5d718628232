/*
 * Drives the bubble that opens beside a tapped clan member, with the age of the last activity and
 * the owner's two actions. Show stores a copy of the member, and that stored record is what the
 * per-frame age text and the confirmed requests work from; Hide empties it before the fade-out
 * even starts. Both fades run on one canvas group, so a new fade has to end the old one first. A
 * click on an action goes through a confirmation dialog to the clans manager, and a failed request
 * comes back to a common error path. Callbacks that may arrive late hold a weak reference to the
 * bubble and do nothing once it is gone.
 */
#include "ui/menu/clans/team/MainMenuTeamMemberBubble.h"

#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/promise/ErrorText.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/ClanAge.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/WindowManager.h"

#include <chrono>
#include <exception>
#include <vector>

namespace ui {

namespace {

constexpr float kBubbleShowSeconds = 0.25f;
constexpr float kBubbleHideSeconds = 0.1f;

// Takes x and y from the anchored position when there is a rect, but z from the local position,
// since anchoring covers two axes only. PlaceBubble reads the vector the same way, so the two
// functions must change together.
platform::engine::Vector3 BubbleRestingPlace(const platform::engine::Component& bubble) {
    const platform::engine::Vector3 local = bubble.transform().localPosition();
    if (const auto* rect = bubble.gameObject().GetComponent<platform::ui::RectTransform>()) {
        return {rect->anchoredPosition().x, rect->anchoredPosition().y, local.z};
    }
    return local;
}

void PlaceBubble(platform::engine::Component& bubble, const platform::engine::Vector3& place) {
    if (auto* rect = bubble.gameObject().GetComponent<platform::ui::RectTransform>()) {
        rect->SetAnchoredPosition({place.x, place.y});
        // Read again after the anchored position is set, so that only z is replaced and the x and
        // y that follow from the anchoring are kept.
        platform::engine::Vector3 local = bubble.transform().localPosition();
        local.z = place.z;
        bubble.transform().SetLocalPosition(local);
        return;
    }
    bubble.transform().SetLocalPosition(place);
}

// Moves the bubble's pivot onto a world point (the interface lays out by
// anchored positions, so the move is one of the anchored position).
void MoveBubbleTo(platform::engine::Component& bubble, const platform::engine::Vector3& world) {
    auto* rect = bubble.gameObject().GetComponent<platform::ui::RectTransform>();
    platform::engine::SceneObject* parent = bubble.gameObject().parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::ui::RectTransform>() : nullptr;
    // Without a rect on both the bubble and its parent there is no common plane to measure in, so
    // the world position is set directly.
    if (rect == nullptr || parentRect == nullptr) {
        bubble.transform().SetPosition(world);
        return;
    }
    platform::ui::Canvas* canvas = nullptr;
    // Without a canvas the point can't be projected to the screen, and the bubble stays where it
    // is.
    if (!platform::ui::RectTransform::FrameOf(bubble.gameObject(), &canvas) || canvas == nullptr) return;
    const platform::engine::Vector2 target = canvas->rootCanvas().WorldToScreenPoint(world);
    const auto current = rect->LocalToScreenPoint({0.0f, 0.0f});
    if (!current) return;
    // Both the target and the present pivot are brought into the parent's local space, and only
    // their difference is applied, so the anchors' own offset doesn't matter. With the pivot at
    // (10, 20), the target at (110, 50) and an anchored position of (0, -5), the shift is (100,
    // 30) and the result (100, 25).
    const auto to = parentRect->ScreenToLocalPoint(target);
    const auto from = parentRect->ScreenToLocalPoint(*current);
    if (!to || !from) return;
    rect->SetAnchoredPosition(rect->anchoredPosition() + (*to - *from));
}

}  // namespace

void MainMenuTeamMemberBubble::Construct(core::LogSystem* logSystem, online::ClansManager* clansManager,
                                         core::ILocalizationSystem* localizationSystem,
                                         online::NetworkTimeManager* networkTimeManager, WindowManager& windowManager,
                                         online::ProfileManager* profileManager) {
    _logSystem = logSystem;
    _clansManager = clansManager;
    _localizationSystem = localizationSystem;
    _networkTimeManager = networkTimeManager;
    _windowManager = &windowManager;
    _profileManager = profileManager;
    // Has to be read before the first Show moves the bubble, because the end of Hide puts it back
    // here.
    _defaultLocalPosition = BubbleRestingPlace(*this);
}

void MainMenuTeamMemberBubble::Initialize() {
    // Starts inactive, which is also what IsShowing reports.
    gameObject().SetActive(false);
    if (UIButton2022* ban = _banButton.Get()) _banClick = ban->onClick().Add([this] { OnBanClick(); });
    if (UIButton2022* owner = _ownerChangeButton.Get()) {
        _ownerChangeClick = owner->onClick().Add([this] { OnOwnerChangeClick(); });
    }
    if (UIButton2022* close = _closeButton.Get()) _closeClick = close->onClick().Add([this] { OnCloseClick(); });
}

// Runs from the container and again from OnDestroy, so it has to bear being called twice;
// resetting the tokens does.
void MainMenuTeamMemberBubble::Dispose() {
    _banClick.Reset();
    _ownerChangeClick.Reset();
    _closeClick.Reset();
}

// Stays true during the fade-out, when Member is already empty, because the object is deactivated
// only at the end of the fade.
bool MainMenuTeamMemberBubble::IsShowing() const { return gameObject().activeSelf(); }

void MainMenuTeamMemberBubble::StopFade() {
    if (platform::ui::CanvasGroup* group = _canvasGroup.Get()) platform::tween::Kill(*group);
}

void MainMenuTeamMemberBubble::Show(const online::UserDescription& member, const platform::engine::Vector3& worldPosition) {
    MoveBubbleTo(*this, worldPosition);
    _userDescription = member;
    SetState(member);
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    // Made transparent before it is activated, so it can't appear for a moment at the alpha the
    // last fade left.
    if (group != nullptr) group->SetAlpha(0.0f);
    gameObject().SetActive(true);
    // A fade-out still running would deactivate the bubble at its end, so it is ended before the
    // fade-in starts.
    StopFade();
    if (group != nullptr) platform::tween::DOFade(*group, 1.0f, kBubbleShowSeconds);
}

void MainMenuTeamMemberBubble::Hide() {
    // Forgotten at once rather than at the end of the fade: Update stops writing the age, and a
    // confirmation that arrives late finds no member to act on.
    _userDescription.reset();
    StopFade();
    // The fade may finish after the bubble has been destroyed, so the closing step looks it up
    // through a reference instead of using this.
    platform::engine::ObjectRef<MainMenuTeamMemberBubble> self(this);
    auto done = [self] {
        MainMenuTeamMemberBubble* bubble = self.Get();
        if (bubble == nullptr) return;
        bubble->gameObject().SetActive(false);
        PlaceBubble(*bubble, bubble->_defaultLocalPosition);
        bubble->SetActionsInteractable(true);
    };
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    // With nothing to fade, the closing step runs immediately and the bubble is hidden when Hide
    // returns.
    if (group == nullptr) {
        done();
        return;
    }
    platform::tween::DOFade(*group, 0.0f, kBubbleHideSeconds).OnComplete(std::move(done));
}

void MainMenuTeamMemberBubble::SetState(const online::UserDescription& member) {
    if (auto* buttons = _buttonsContent.Get()) {
        // The buttons stay hidden unless the profile proves ownership, so a missing profile
        // manager hides them too.
        bool owner = false;
        if (_profileManager != nullptr) {
            const online::UserDescription& me = _profileManager->GetUser();
            // An owner who taps their own row gets no buttons, as neither a ban nor a hand-over
            // makes sense on oneself.
            owner = me.team_role == online::EClanRole::OWNER && me.id != member.id;
        }
        buttons->gameObject().SetActive(owner);
    }
    if (auto* time = _timeText.Get()) time->SetText(GetTime(member.last_active_at));
}

void MainMenuTeamMemberBubble::Update() {
    if (!_userDescription) return;
    if (auto* time = _timeText.Get()) {
        std::string text = GetTime(_userDescription->last_active_at);
        // The age changes far less often than the frame, so the text is set only when the new
        // string differs.
        if (time->text() != text) time->SetText(std::move(text));
    }
}

std::string MainMenuTeamMemberBubble::GetTime(core::DateTime lastActiveAt) const {
    // The clock reading and the stored time are both points in time, and their difference is the
    // age: 12:00 now against 11:45 gives a span of 15 minutes.
    return GetTimeString(std::chrono::duration_cast<core::TimeSpan>(chat::ChatNow(_networkTimeManager) - lastActiveAt));
}

std::string MainMenuTeamMemberBubble::GetTimeString(core::TimeSpan span) const {
    // Without the localization system there are no words for the age, and the label gets an empty
    // string.
    return _localizationSystem != nullptr ? ClanAgeText(*_localizationSystem, span) : std::string();
}

void MainMenuTeamMemberBubble::SetActionsInteractable(bool interactable) {
    if (UIButton2022* ban = _banButton.Get()) ban->SetInteractable(interactable);
    if (UIButton2022* owner = _ownerChangeButton.Get()) owner->SetInteractable(interactable);
}

void MainMenuTeamMemberBubble::OnBanClick() {
    // The request is passed on as a member function, so both actions share one dialog and differ
    // only in the question and in what "yes" calls.
    AskToConfirm("ui.window.main_menu.teams.ban_approve", &MainMenuTeamMemberBubble::BanUser);
}

void MainMenuTeamMemberBubble::OnOwnerChangeClick() {
    AskToConfirm("ui.window.main_menu.teams.owner_approve", &MainMenuTeamMemberBubble::ChangeOwner);
}

void MainMenuTeamMemberBubble::AskToConfirm(const char* textKey, void (MainMenuTeamMemberBubble::*confirmed)()) {
    // Switched off before the dialog opens, so a second press can't stack another question; the
    // end of Hide switches them on again.
    SetActionsInteractable(false);
    if (_windowManager == nullptr) return;
    platform::engine::ObjectRef<MainMenuTeamMemberBubble> self(this);
    GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.common.warning";
    params.DescriptionText = textKey;
    params.LocalizeText = true;
    params.AllowCloseButton = false;
    // The dialog may outlive the bubble, hence the reference. The request reads the member at the
    // moment of the press, not the one shown when the question was asked.
    params.Buttons.push_back(DialogButton("ui.common.yes", GenericDialogWindow::ButtonState::Green, [self, confirmed] {
        if (MainMenuTeamMemberBubble* bubble = self.Get()) (bubble->*confirmed)();
    }));
    params.Buttons.push_back(DialogButton("ui.common.no", GenericDialogWindow::ButtonState::Green));
    _windowManager->Show<GenericDialogWindow>({params});
}

void MainMenuTeamMemberBubble::BanUser() {
    // Reached when the bubble was hidden while the question was still open, since Hide empties the
    // description.
    if (!_userDescription) {
        core::LogSystem::Error("[MainMenuTeamMemberBubble] BanUser request, but description is null!");
        return;
    }
    if (_clansManager == nullptr) return;
    platform::engine::ObjectRef<MainMenuTeamMemberBubble> self(this);
    _clansManager->BanUser(*_userDescription).Catch([self](std::exception_ptr error) {
        if (MainMenuTeamMemberBubble* bubble = self.Get()) bubble->ShowFailure("BanUser", error);
    });
    // Comes after the request because Hide resets the record the request is made from. It doesn't
    // wait for the answer; a failure is reported later through ShowFailure.
    Hide();
}

void MainMenuTeamMemberBubble::ChangeOwner() {
    if (!_userDescription) {
        core::LogSystem::Error("[MainMenuTeamMemberBubble] ChangeOwner request, but description is null!");
        return;
    }
    if (_clansManager == nullptr) return;
    platform::engine::ObjectRef<MainMenuTeamMemberBubble> self(this);
    _clansManager->AssignNewOwner(*_userDescription).Catch([self](std::exception_ptr error) {
        if (MainMenuTeamMemberBubble* bubble = self.Get()) bubble->ShowFailure("ChangeOwner", error);
    });
    // As in BanUser, the request must have been handed the member before Hide clears it.
    Hide();
}

// Runs after the bubble has begun to hide, so it uses only the window manager and no member data.
// The log gets the action and the error text, while the player sees a general message.
void MainMenuTeamMemberBubble::ShowFailure(const char* action, std::exception_ptr error) {
    core::LogSystem::Error(std::string("[MainMenuTeamMemberBubble] ") + action +
                           " throw with error: " + platform::promise::ErrorText(error));
    if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.unknown");
}

void MainMenuTeamMemberBubble::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_timeText", _timeText);
    fields.Field("_buttonsContent", _buttonsContent);
    fields.Field("_banButton", _banButton);
    fields.Field("_ownerChangeButton", _ownerChangeButton);
    fields.Field("_canvasGroup", _canvasGroup);
    fields.Field("_closeButton", _closeButton);
}

}  // namespace ui
