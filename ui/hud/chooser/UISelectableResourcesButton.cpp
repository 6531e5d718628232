/*
 * Drives one pooled chooser button through its shows. Reinitialize asks the locator for an icon
 * and arms the click; Despawned disarms it. Both raise the show counter that icon answers are
 * checked against, because an answer may come after the button has been returned or given another
 * type.
 */
#include "ui/hud/chooser/UISelectableResourcesButton.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <exception>
#include <string>

namespace ui {

void UISelectableResourcesButton::Construct(IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _button = gameObject().GetComponent<platform::ui::Button>();
}

void UISelectableResourcesButton::Reinitialize(level::EResourceType type, Choice choice) {
    _type = type;
    // With _shows at 4, this show takes 5 and Despawned makes it 6, so an icon answer still
    // carrying 5 is ignored.
    const int show = ++_shows;
    if (_uiIconLocator != nullptr) {
        platform::engine::ObjectRef<UISelectableResourcesButton> self(this);
        auto setIcon = [self, show](const std::string& sprite) {
            UISelectableResourcesButton* alive = self.Get();
            if (alive == nullptr || alive->_shows != show) return;  // meant for an earlier show
            if (platform::ui::Image* icon = alive->_iconImage.Get()) icon->SetSprite(sprite);
        };
        try {
            _uiIconLocator->GetResourceIconMiniAsync(type, setIcon);
        } catch (const std::exception&) {
            // The locator has no small icons: the plain one serves.
            _uiIconLocator->GetResourceIconAsync(type, setIcon);
        }
    }
    _click.Reset();
    if (platform::ui::Button* button = _button.Get()) {
        _click = button->onClick().Add([this, choice = std::move(choice)] {
            // Resetting the token can destroy this closure with its captures, so type and choice
            // are copied to locals first; the answer may also return the button to its pool.
            const level::EResourceType chosen = _type;
            const Choice answer = choice;
            _click.Reset();
            if (answer) answer(chosen);
        });
    }
}

void UISelectableResourcesButton::Despawned() {
    _click.Reset();
    ++_shows;
}

void UISelectableResourcesButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_iconImage", _iconImage);
}

}  // namespace ui
