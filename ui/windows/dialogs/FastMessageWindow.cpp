/*
 * Plays the toast as one timed sequence that replaces the base window's show and hide animations.
 * Initialize records where the panel rests, Show moves it up from there and then asks the manager
 * for the hide, and Hide fades it out and puts it back. Show never calls OnShowBegin, which is why
 * the showing flag stays false.
 */
#include "ui/windows/dialogs/FastMessageWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/WindowManager.h"

#include <string>

namespace ui {

void FastMessageWindow::Construct(WindowManager& windowManager) {
    windowManager.RegisterWindow(*this);
    // The base Construct has already found or added the group, so it can be used here without a
    // check.
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

void FastMessageWindow::Initialize() {
    BaseWindow::Initialize();
    // Taken once, before any show moves the panel; both the rise and the return are measured from
    // it.
    _position = Panel().transform().position();
    if (auto* rect = PanelRect()) _anchoredPosition = rect->anchoredPosition();
}

platform::ui::RectTransform* FastMessageWindow::PanelRect() {
    return Panel().GetComponent<platform::ui::RectTransform>();
}

void FastMessageWindow::PutPanelAtRest() {
    Panel().transform().SetPosition(_position);
    if (auto* rect = PanelRect()) rect->SetAnchoredPosition(_anchoredPosition);
}

platform::engine::SceneObject& FastMessageWindow::Panel() {
    platform::engine::SceneObject* root = _windowRoot.Get();
    return root != nullptr ? *root : gameObject();
}

void FastMessageWindow::Show(std::vector<std::any> args) {
    // Completing with callbacks also runs the old toast's pending hide request.
    if (_sequence.IsActive()) _sequence.Complete(true);
    std::string text;
    if (!args.empty()) {
        // The argument must hold a std::string; a plain character pointer makes any_cast throw
        // std::bad_any_cast.
        const auto& key = std::any_cast<const std::string&>(args[0]);
        if (args.size() >= 2 && _localizationSystem != nullptr) {
            const std::string value = std::any_cast<const std::string&>(args[1]);
            text = _localizationSystem->_(key, std::span<const std::string>(&value, 1));
        } else {
            text = _localizationSystem != nullptr ? _localizationSystem->_(key) : key;
        }
    }
    if (auto* message = _message.Get()) message->SetText(text);
    if (auto* backdrop = _backgroundImage.Get()) {
        // Set on every show, so a backdrop from an earlier toast does not linger when the third
        // argument is absent.
        backdrop->SetEnabled(args.size() >= 3 && std::any_cast<bool>(args[2]));
    }
    if (_signalBus != nullptr) {
        _signalBus->TryFire(WindowShowSignal{this, _isBlurOnShow, _isHideMenuUIOnShow, _isHideGamePlayUIOnShow});
    }
    platform::engine::Transform& panel = Panel().transform();
    _sequence = platform::tween::Tween::Sequence();
    _sequence.SetTarget(&gameObject());
    // The fade takes 0.2 s and the wait 1.2 s, so the hide is asked for at 1.4 s. The rise runs
    // alongside from 0 and ends at 0.9 s; a panel resting at y -40 stops at 110.
    _sequence
        .AppendCallback([this] {
            // Ends a fade-out still running, whose callback resets and deactivates the panel. It
            // has to come before SetActive(true), or that callback would switch the new toast off.
            platform::tween::Complete(_canvasGroup);
            _canvasGroup->SetInteractable(true);
            gameObject().SetActive(true);
        })
        .Append(platform::tween::DOFade(*_canvasGroup, 1, 0.2f))
        .AppendInterval(1.2f)
        .AppendCallback([this] {
            if (_windowManager != nullptr) _windowManager->Hide(*this);
        })
        .Insert(0, PanelRect() != nullptr
                       ? platform::tween::DOAnchorPos(*PanelRect(), _anchoredPosition + platform::engine::Vector2{0, kRise}, 0.9f)
                       : platform::tween::DOMove(panel, _position + platform::engine::Vector3{0, kRise, 0}, 0.9f));
}

void FastMessageWindow::Hide() {
    platform::tween::Complete(_canvasGroup);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    platform::tween::DOFade(*_canvasGroup, 0, 0.2f).OnComplete([this] {
        // The rise aims at a fixed spot, so without this reset the next toast would start at the
        // top and not move.
        PutPanelAtRest();
        gameObject().SetActive(false);
        OnHideComplete();
    });
}

void FastMessageWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_message", _message);
    fields.Field("_backgroundImage", _backgroundImage);
}

bool IsFastMessageWindow(const IWindow* window) {
    // The null test comes first because AnswersFor is given a dereferenced window.
    return window != nullptr && AnswersFor<FastMessageWindow>(*window);
}

}  // namespace ui
