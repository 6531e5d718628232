/*
 * Turns clicks on a tab into page switches and moves the button between its resting and its lifted
 * look. A click asks the tabs manager to show the button's page, and the manager answers by
 * calling Active or Deactive on the registered buttons. Both work from the position saved by
 * TakeStartPosition, so it must be taken while the button is at rest.
 */
#include "ui/menu/tabs/UITabButton.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/tabs/TabsManager.h"

#include <stdexcept>

namespace ui {

namespace tween = platform::tween;

namespace {
// The same 0.2 s as the strip's slide, so the button and the page move in step.
constexpr float kTabMoveDuration = 0.2f;
constexpr float kTabLift = 40.0f;
}  // namespace

void UITabButton::OnCreated() {
    UIButton::OnCreated();
    Initialize();
}

void UITabButton::OnDestroyed() {
    UIButton::OnDestroyed();
    // The manager keeps bare pointers to its tabs, so the button must leave the list before it is
    // gone.
    if (_registered && _tabsManager != nullptr) _tabsManager->UnregisterTab(*this);
    _registered = false;
}

void UITabButton::TakeStartPosition() {
    if (platform::ui::RectTransform* rect = _tabButton.Get()) {
        const platform::engine::Vector3 local = rect->transform().localPosition();
        _initButtonPosition = {local.x, local.y, 0.0f};
    }
}

void UITabButton::OnButtonClick() {
    if (_tabsManager == nullptr) return;
    IWindow& page = GetWindow();
    if (!page.IsShowing()) _tabsManager->Show(page);
}

IWindow& UITabButton::GetWindow() {
    if (_targetWindow == nullptr) {
        throw std::runtime_error("This tab " + name() + " no register in TabsManager");
    }
    return *_targetWindow;
}

void UITabButton::Active() {
    OnLocalize();
    if (auto* highlighter = _highlighter.Get()) highlighter->gameObject().SetActive(true);
    if (auto* text = _text.Get()) text->gameObject().SetActive(true);
    // Comes after the highlighter is switched on: finishing an interrupted Deactive runs its
    // callback, which then finds the highlighter active and leaves the text visible.
    tween::Complete(transform());
    if (auto* rect = _tabButton.Get()) {
        // Measured from the saved position, not the present one, so repeated calls do not climb: a
        // rest y of 10 goes to 50 each time.
        tween::DOLocalMove(rect->transform(), _initButtonPosition + platform::engine::Vector3{0.0f, kTabLift, 0.0f},
                           kTabMoveDuration)
            .SetTarget(transform());
    }
    if (auto* highlighter = _highlighter.Get()) {
        tween::DOScaleY(highlighter->transform(), 1.0f, kTabMoveDuration).SetTarget(transform());
    }
}

void UITabButton::Deactive() {
    OnLocalize();
    if (auto* highlighter = _highlighter.Get()) {
        highlighter->gameObject().SetActive(false);
        // Targeted at the highlighter's own transform, so the Complete that follows does not end
        // it at once.
        tween::DOScaleY(highlighter->transform(), 0.7f, kTabMoveDuration).SetTarget(highlighter->transform());
    }
    tween::Complete(transform());
    if (auto* rect = _tabButton.Get()) {
        tween::DOLocalMove(rect->transform(), _initButtonPosition, kTabMoveDuration)
            .SetTarget(transform())
            .OnComplete([this] {
                // Asked when the move ends, since the tab may have become active again meanwhile;
                // until then the text stays as it was.
                auto* highlighter = _highlighter.Get();
                const bool highlighted = highlighter != nullptr && highlighter->gameObject().activeSelf();
                if (auto* text = _text.Get()) text->gameObject().SetActive(highlighted);
            });
    }
}

void UITabButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    UIButton::DescribeFields(fields);
    fields.Field("_highlighter", _highlighter);
    fields.Field("_tabButton", _tabButton);
    fields.Field("_text", _text);
    fields.Field("_back", _back);
    fields.Field("_localizationPrefix", _localizationPrefix);
}

}  // namespace ui
