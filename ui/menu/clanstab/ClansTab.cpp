/*
 * Passes a sub-tab button's clicks to the tabs controller and shows whether its sub-tab is
 * current. A click changes nothing here by itself: it hands Type to the controller, and the
 * highlight, the list and the content's position change in Active and Deactive. Both measure their
 * moves from the rest position that Construct records, so Construct has to run before either of
 * them.
 */
#include "ui/menu/clanstab/ClansTab.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/clanstab/ClansTabsController.h"
#include "ui/menu/tabs/ContentList.h"

#include <string>

namespace ui {

namespace tween = platform::tween;

void ClansTab::Construct(platform::signals::SignalBus& signalBus, platform::di::Lazy<ClansTabsController> controller,
                         core::ILocalizationSystem* localizationSystem) {
    _signalBus = &signalBus;
    _controller = std::move(controller);
    _localizationSystem = localizationSystem;
    if (platform::ui::Button* button = _button.Get()) {
        _sound = button->onClick().Add([this] {
            _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
        });
        _click = button->onClick().Add([this] { OnButtonClick(); });
    }
    // The rest position is read once, and both moves aim at targets derived from it, not from
    // where the content currently stands. Repeated calls therefore never add up: with a rest y of
    // 30, Active always heads for 20 and Deactive for 30.
    if (platform::ui::RectTransform* content = _content.Get()) _initPositionContent = content->transform().localPosition();
    // On a bus that does not declare the signal, the label simply keeps the text set by the
    // Localize call below.
    if (_signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
    Localize();
}

// The key is a fixed prefix plus the name ClanTabLabelName gives for Type, so each new sub-tab
// type needs its own text. Without a label or a text system nothing is changed.
void ClansTab::Localize() {
    platform::ui::Text* label = _label.Get();
    if (label == nullptr || _localizationSystem == nullptr) return;
    label->SetText(_localizationSystem->_(std::string("ui.tabs.clans.tab_label.") + std::string(ClanTabLabelName(Type))));
}

void ClansTab::Toggle(EClanTab mask) { gameObject().SetActive(ClanTabIn(Type, mask)); }

void ClansTab::Active() {
    if (platform::engine::SceneObject* highlight = _highlight.Get()) highlight->SetActive(true);
    if (platform::ui::RectTransform* content = _content.Get()) {
        // Ends a move still running, so that a quick switch (Deactive within the 0.2 seconds of
        // Active) does not leave two tweens driving the same transform.
        tween::Complete(content->transform());
        tween::DOLocalMove(content->transform(), _initPositionContent + platform::engine::Vector3{0.0f, -kDrop, 0.0f},
                           kDropSeconds);
    }
    if (ContentList* list = TargetList.Get()) list->Show();
}

void ClansTab::Deactive() {
    if (platform::engine::SceneObject* highlight = _highlight.Get()) highlight->SetActive(false);
    if (platform::ui::RectTransform* content = _content.Get()) {
        tween::Complete(content->transform());
        tween::DOLocalMove(content->transform(), _initPositionContent, kBackSeconds);
    }
    if (ContentList* list = TargetList.Get()) list->Hide();
}

void ClansTab::OnButtonClick() { _controller->SetCurrentTab(Type); }

// Reads the highlight's own active flag, which Active and Deactive set; before the first of those
// calls it is whatever the template holds. A tab without a highlight object reports false even
// while it is current.
bool ClansTab::IsHighlighted() const {
    const platform::engine::SceneObject* highlight = _highlight.Get();
    return highlight != nullptr && highlight->activeSelf();
}

// The callbacks behind these tokens capture a raw this, so they have to be dropped before the
// object is gone.
void ClansTab::OnDestroy() {
    _localized.Reset();
    _sound.Reset();
    _click.Reset();
}

void ClansTab::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Type", Type);
    fields.Field("TargetList", TargetList);
    fields.Field("_button", _button);
    fields.Field("_label", _label);
    fields.Field("_highlight", _highlight);
    fields.Field("_content", _content);
}

}  // namespace ui
