/*
 * Shows the ad panel, building it from its template when Show finds none and afterwards only
 * switching it on and off. Show and Tick write the texts, and the close button merely calls the
 * function given at construction. The panel and its texts are looked up through references before
 * use, so a panel that has gone is built again by the next Show.
 */
#include "platform/ads/LocalAdScreen.h"

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

#include <cmath>

namespace platform::ads {

LocalAdScreen::LocalAdScreen(engine::Template screen, std::function<void()> close)
    : _template(std::move(screen)), _close(std::move(close)) {}

LocalAdScreen::~LocalAdScreen() {
    // The kept scene may outlive the SDK: the token unhooks the button first.
    _closePressed.Reset();
    engine::Object::Destroy(_root.Get());
}

void LocalAdScreen::Build() {
    engine::SceneObject& root = engine::Object::Instantiate(_template);
    engine::Object::DontDestroyOnLoad(&root);
    _root = &root;
    // Gives null when the child or its Text is missing; the users of both references test for
    // that.
    auto textAt = [&root](const char* name) -> ui::Text* {
        engine::SceneObject* child = root.Find(name);
        return child != nullptr ? child->GetComponent<ui::Text>() : nullptr;
    };
    _placement = textAt("Placement");
    _countdown = textAt("Countdown");
    if (engine::SceneObject* close = root.Find("Close")) {
        if (ui::Button* button = close->GetComponent<ui::Button>()) {
            _closePressed = button->onClick().Add([this] {
                if (_close) _close();
            });
        }
    }
}

void LocalAdScreen::Show(const std::string& placement, double remainingSeconds) {
    if (_root.Get() == nullptr) Build();
    if (ui::Text* text = _placement.Get()) text->SetText(placement);
    // No countdown value is negative, so -1 forces Tick to write the text even if the last ad
    // stopped at the same second.
    _shownSeconds = -1;
    Tick(remainingSeconds);
    // Activated last, so the panel does not appear with the previous ad's texts.
    _root->SetActive(true);
}

void LocalAdScreen::Tick(double remainingSeconds) {
    ui::Text* text = _countdown.Get();
    if (text == nullptr) return;
    // Rounded up, so 4.2 seconds left reads "5 s" and "0 s" appears only when no time is left.
    const int seconds = static_cast<int>(std::ceil(remainingSeconds > 0 ? remainingSeconds : 0));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    text->SetText(std::to_string(seconds) + " s");
}

void LocalAdScreen::Hide() {
    if (engine::SceneObject* root = _root.Get()) root->SetActive(false);
}

bool LocalAdScreen::Visible() const {
    engine::SceneObject* root = _root.Get();
    return root != nullptr && root->activeSelf();
}

}  // namespace platform::ads
