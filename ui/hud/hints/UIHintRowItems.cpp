// The six row items: each finds its parts on its template instance when it
// is injected and fills them on every spawn.

#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/hud/hints/UIHintRowItem.h"
#include "ui/hud/hints/UIHintRowItemMixed.h"
#include "ui/hud/hints/UIHintRowItemNegative.h"
#include "ui/hud/hints/UIHintRowItemQuestion.h"
#include "ui/hud/hints/UIHintRowItemText.h"
#include "ui/hud/hints/UIHintRowItemWorker.h"

namespace ui {

namespace {

// Gives null when the child is missing or has no text below it; Show and the colour changes accept
// that, so a template may lack the part.
platform::ui::Text* TextBelow(platform::engine::Component& root, const char* child) {
    platform::engine::Transform* found = root.transform().Find(child);
    return found != nullptr ? found->gameObject().GetComponentInChildren<platform::ui::Text>(true) : nullptr;
}

void Show(platform::ui::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

}  // namespace

void UIHintRowItem::Construct(IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _image = GetComponentInChildren<platform::ui::Image>(true);
    _text = GetComponentInChildren<platform::ui::Text>(true);
}

// A stack of 3 reads "+3". Text and icon are both set anew on each spawn, so nothing of the
// instance's last use has to be cleared first.
void UIHintRowItem::Reinitialize(platform::engine::Transform* parent, level::ResourceStack stack) {
    Place(parent);
    Show(_text, "+" + std::to_string(stack.ResourceCount));
    LoadResourceIcon(_uiIconLocator, _image, stack.ResourceType);
}

// Nothing to undo here, as the next Reinitialize replaces what this spawn showed.
void UIHintRowItem::Despawned() {}

void UIHintRowItemNegative::Construct(IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _image = GetComponentInChildren<platform::ui::Image>(true);
    _text = GetComponentInChildren<platform::ui::Text>(true);
}

void UIHintRowItemNegative::Reinitialize(platform::engine::Transform* parent, level::ResourceStack stack) {
    Place(parent);
    // A count of 5 reads "-5", while zero or less reads "Free!" with no number. The resource's
    // icon is asked for in either case.
    Show(_text, stack.ResourceCount <= 0 ? std::string("Free!") : "-" + std::to_string(stack.ResourceCount));
    LoadResourceIcon(_uiIconLocator, _image, stack.ResourceType);
}

void UIHintRowItemNegative::Despawned() {}

void UIHintRowItemMixed::Construct(IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _image = GetComponentInChildren<platform::ui::Image>(true);
    _textFirst = TextBelow(*this, "First");
    _textSecond = TextBelow(*this, "Second");
    // Taken at injection, before a spawn has recoloured the text. Read any later, it could be a
    // row's colour instead of the template's.
    if (_textFirst != nullptr) _color = _textFirst->color();
}

// Holding 3 of 5 gives "3" in the passed colour and "/5" in the template's own. The icon follows
// the type of the held stack and the type of the needed one is not read, so callers should pass
// two stacks of the same resource.
void UIHintRowItemMixed::Reinitialize(platform::engine::Transform* parent, level::ResourceStack have,
                                      level::ResourceStack need, platform::engine::Color color) {
    Place(parent);
    if (_textFirst != nullptr) _textFirst->SetColor(color);
    Show(_textFirst, std::to_string(have.ResourceCount));
    Show(_textSecond, "/" + std::to_string(need.ResourceCount));
    LoadResourceIcon(_uiIconLocator, _image, have.ResourceType);
}

// Undoes the colour set by Reinitialize, the one change that would otherwise stay on the pooled
// instance.
void UIHintRowItemMixed::Despawned() {
    if (_textFirst != nullptr) _textFirst->SetColor(_color);
}

void UIHintRowItemText::Construct() { _text = GetComponentInChildren<platform::ui::Text>(true); }

void UIHintRowItemText::Reinitialize(platform::engine::Transform* parent, std::string text) {
    Place(parent);
    Show(_text, std::move(text));
}

void UIHintRowItemText::Despawned() {}

void UIHintRowItemWorker::Construct(IUIIconLocator* uiIconLocator) {
    _uiIconLocator = uiIconLocator;
    _image = GetComponentInChildren<platform::ui::Image>(true);
    _text = GetComponentInChildren<platform::ui::Text>(true);
}

// One worker available of two needed reads "1/2". A given sprite wins over the worker type, which
// is then not read.
void UIHintRowItemWorker::Reinitialize(platform::engine::Transform* parent, level::EWorkerType workerType,
                                       std::string sprite, int count, int needed) {
    Place(parent);
    Show(_text, std::to_string(count) + "/" + std::to_string(needed));
    if (!sprite.empty()) {
        // A pooled item may have loaded a worker icon on an earlier spawn, so that icon is
        // forgotten before the given sprite goes in.
        ForgetIcon();
        if (_image != nullptr) _image->SetSprite(std::move(sprite));
    } else {
        LoadWorkerIcon(_uiIconLocator, _image, workerType);
    }
}

void UIHintRowItemWorker::Despawned() {}

// Only the placing is needed, since the item has no parts to fill and so no Construct either.
void UIHintRowItemQuestion::Reinitialize(platform::engine::Transform* parent) { Place(parent); }

void UIHintRowItemQuestion::Despawned() {}

}  // namespace ui
