/*
 * Shows a speech bubble in two stages: Show places and fills it while its alpha is 0, then Fit
 * waits for the end of the frame, decides on mirroring and makes it visible. Prepare resolves the
 * references both stages rely on, and Show and Hide each call it first. The two share the handle
 * in _fitting, through which a fit still pending is stopped, so that it cannot touch a bubble
 * shown anew or already hidden.
 */
#include "story/comics/ComicsBubbleItem.h"

#include "app/async/AsyncManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Waits.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace story {
namespace {

platform::ui::LayoutGroup* LayoutOf(platform::engine::SceneObject* background) {
    return background != nullptr ? background->GetComponent<platform::ui::LayoutGroup>() : nullptr;
}

}  // namespace

void ComicsBubbleItem::Construct(core::ILocalizationSystem* localizationSystem, app::AsyncManager* asyncManager) {
    _localizationSystem = localizationSystem;
    _asyncManager = asyncManager;
    Prepare();
}

void ComicsBubbleItem::Prepare() {
    // Each look-up runs only while its reference is still unset, so repeated calls are cheap and
    // references set by a designer are kept.
    if (_rectTransformParent == nullptr) _rectTransformParent = gameObject().GetComponent<platform::ui::RectTransform>();
    if (_canvasGroup == nullptr) {
        _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
        // Adding the missing group is what lets Show, Fit and Hide use _canvasGroup without a null
        // check.
        if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    }
    // Without designer references: the first text below and the item itself.
    if (_text.IsEmpty()) _text = gameObject().GetComponentInChildren<platform::ui::Text>(true);
    // With this fallback, placing the background in Show moves the whole item.
    if (_background.IsEmpty()) _background = &gameObject();
    if (_backgroundImage == nullptr && _background.Get() != nullptr) {
        _backgroundImage = _background->GetComponent<platform::ui::Image>();
    }
}

void ComicsBubbleItem::Show(const platform::engine::Vector3& position, std::string_view lockitId, int skinNumber) {
    (void)skinNumber;
    Prepare();
    if (auto* background = _background.Get()) background->transform().SetPosition(position);
    if (auto* text = _text.Get()) {
        // Without a localization system the id itself becomes the visible text.
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(lockitId) : std::string(lockitId));
        text->transform().SetLocalScale({1, 1, 1});
    }
    // An earlier fit may have left both scales at x -1; Fit has to measure the bubble unmirrored.
    transform().SetLocalScale({1, 1, 1});
    _mirrored = false;
    gameObject().SetActive(true);
    _canvasGroup->SetAlpha(0);
    if (_asyncManager != nullptr) {
        // A second Show before the frame ends would otherwise leave two fits running on the same
        // bubble.
        if (!_fitting.IsEmpty()) _asyncManager->StopRoutine(_fitting);
        _fitting = _asyncManager->StartRoutine(Fit());
    } else {
        // With nothing to run the routine, the bubble appears at once and is not checked against
        // the screen edge.
        _canvasGroup->SetAlpha(1);
    }
}

platform::routines::Routine ComicsBubbleItem::Fit() {
    co_await platform::routines::WaitForEndOfFrame{};
    // Hide switches this layout off, so a bubble used again needs it back on.
    if (auto* layout = LayoutOf(_background.Get())) layout->SetEnabled(true);
    if (_rectTransformParent != nullptr) {
        const auto rect = _rectTransformParent->screenRect();
        // Only the right edge is tested, and strictly: on a screen 1080 wide, an xMax of 1100
        // mirrors the bubble and 1080 does not.
        if (rect.xMax() > static_cast<float>(platform::engine::Screen::width())) {
            transform().SetLocalScale({-1, 1, 1});
            if (auto* text = _text.Get()) text->transform().SetLocalScale({-1, 1, 1});
            _mirrored = true;
        }
    }
    _canvasGroup->SetAlpha(1);
    // The routine is ending, so the handle is emptied and a later Show or Hide has nothing to
    // stop.
    _fitting = {};
}

void ComicsBubbleItem::Hide() {
    Prepare();
    // Must come before the resets below, or a pending fit could mirror the item again afterwards.
    if (_asyncManager != nullptr && !_fitting.IsEmpty()) _asyncManager->StopRoutine(_fitting);
    _fitting = {};
    if (auto* layout = LayoutOf(_background.Get())) layout->SetEnabled(false);
    gameObject().SetActive(false);
    // The inactive object is what hides the bubble now; its alpha returns to 1, so Alpha reports 1
    // for a hidden item.
    _canvasGroup->SetAlpha(1);
    transform().SetLocalScale({1, 1, 1});
    if (auto* text = _text.Get()) text->transform().SetLocalScale({1, 1, 1});
    _mirrored = false;
}

float ComicsBubbleItem::Alpha() const { return _canvasGroup != nullptr ? _canvasGroup->alpha() : 1.0f; }

std::string ComicsBubbleItem::Line() const { return _text.Get() != nullptr ? _text->text() : std::string(); }

void ComicsBubbleItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Align", Align);
    fields.Field("_text", _text);
    fields.Field("_background", _background);
    fields.Field("_skins", _skins);
}

}  // namespace story
