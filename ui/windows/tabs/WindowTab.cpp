/*
 * Switches the look of one tab along two independent lines: whether the tab is the active one, and
 * which of its states is shown. ToggleContent handles the first and SetStateIndex the second, and
 * both paint the caption's material, so either may be called after the other. A click changes
 * nothing here by itself: it goes to the controller, which calls ToggleContent on this tab and its
 * neighbours.
 */
#include "ui/windows/tabs/WindowTab.h"

#include "core/runtime/Exceptions.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/tabs/WindowTabsController.h"
#include "ui/windows/base/RefActive.h"

namespace ui {

namespace {

void SetMaterial(const platform::engine::ObjectRef<platform::ui::Text>& ref, const std::string& material) {
    if (platform::ui::Text* text = ref.Get()) text->material().SetName(material);
}

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, WindowTab::TabStateSettings& settings) {
    fields.Field("TabState", settings.TabState);
    fields.Field("TabContent", settings.TabContent);
    fields.Field("TabText", settings.TabText);
}

void WindowTab::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // Checked before the button is listened to, so a tab without its controller throws with no
    // click handler added.
    if (_windowTabsController.Get() == nullptr) {
        throw core::InvalidOperationException("[WindowTab] Controller of tab not found for window: " + name());
    }
    if (UIButton2022* button = _button.Get()) _click = button->onClick().Add([this] { OnClick(); });
    gameObject().SetActive(true);
    // The captions take their material from the foreground as it stands now; the controller's
    // Initialize settles it later through ToggleContent.
    SetStateIndex(0);
}

// May run twice, once by a direct call and again from OnDestroy; the second run just clears the
// listeners again.
void WindowTab::Dispose() {
    // The tab owns its button's listeners: the button is the tab's alone.
    if (UIButton2022* button = _button.Get()) button->onClick().Clear();
}

bool WindowTab::ForegroundActive() const {
    const platform::engine::SceneObject* foreground = _foreground.Get();
    return foreground != nullptr && foreground->activeSelf();
}

void WindowTab::SetStateIndex(int index) {
    // A tab without states also leaves here, even for index 0, and keeps its current index at 0.
    if (index < 0 || index >= static_cast<int>(_tabStateSettings.size())) return;
    const bool foregroundActive = ForegroundActive();
    for (int i = 0; i < static_cast<int>(_tabStateSettings.size()); ++i) {
        TabStateSettings& state = _tabStateSettings[static_cast<std::size_t>(i)];
        // The captions of all states are painted, not just the shown one, because ToggleContent
        // repaints the current state's caption alone.
        SetMaterial(state.TabText, foregroundActive ? _activeTabTextMaterial : _inactiveTabTextMaterial);
        SetActive(state.TabState, i == index);
        SetActive(state.TabContent, i == index);
    }
    _currentStateIndex = index;
}

void WindowTab::ToggleContent(bool active) {
    for (const auto& content : _tabContent) SetActive(content, active);
    SetActive(_foreground, active);
    if (_isContentShadow) SetActive(_contentShadow, active);
    // The index is 0 even when the tab has no states, so it has to be checked against the list
    // before use.
    if (_currentStateIndex >= 0 && _currentStateIndex < static_cast<int>(_tabStateSettings.size())) {
        SetMaterial(_tabStateSettings[static_cast<std::size_t>(_currentStateIndex)].TabText,
                    active ? _activeTabTextMaterial : _inactiveTabTextMaterial);
    }
}

void WindowTab::OnClick() {
    if (WindowTabsController* controller = _windowTabsController.Get()) controller->OnTabClick(*this);
}

bool WindowTab::IsActive() const {
    // The foreground is asked first, since SetStateIndex can switch a state's content on while
    // another tab is the current one.
    if (!ForegroundActive()) return false;
    // Without a matching state, or with a state that has no content object, the foreground alone
    // decides.
    if (_currentStateIndex < 0 || _currentStateIndex >= static_cast<int>(_tabStateSettings.size())) return true;
    const platform::ui::RectTransform* content =
        _tabStateSettings[static_cast<std::size_t>(_currentStateIndex)].TabContent.Get();
    return content == nullptr || content->gameObject().activeSelf();
}

bool WindowTab::Interactable() const {
    const UIButton2022* button = _button.Get();
    // A tab without a button counts as not interactable, and SetInteractable does nothing for it.
    return button != nullptr && button->Interactable();
}

void WindowTab::SetInteractable(bool value) {
    if (UIButton2022* button = _button.Get()) button->SetInteractable(value);
}

void WindowTab::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_windowTabsController", _windowTabsController);
    fields.Field("_button", _button);
    fields.Field("_tabContent", _tabContent);
    fields.Field("_foreground", _foreground);
    fields.Field("_isContentShadow", _isContentShadow);
    fields.Field("_contentShadow", _contentShadow);
    fields.Field("_activeTabTextMaterial", _activeTabTextMaterial);
    fields.Field("_inactiveTabTextMaterial", _inactiveTabTextMaterial);
    fields.Field("_isDefaultTab", _isDefaultTab);
    fields.Field("_tabStateSettings", _tabStateSettings);
}

}  // namespace ui
