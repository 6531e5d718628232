#include "platform/ui/controls/InputField.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

namespace platform::ui {

void InputField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void InputField::ReadFields(const nlohmann::json& fields) { engine::ReadField(fields, "text", _text); }

void InputField::Show() {
    if (engine::SceneObject* shown = gameObject().Find("Text")) {
        if (auto* label = shown->GetComponent<Text>()) label->SetText(RichText::Escape(_text));
        shown->SetActive(!_text.empty());
    }
    if (engine::SceneObject* placeholder = gameObject().Find("Placeholder")) placeholder->SetActive(_text.empty());
}

}  // namespace platform::ui
