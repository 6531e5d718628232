#pragma once
// A one-field text entry: holds the typed text and shows it in the Text of
// its child "Text" (escaped: typed markup shows as typed), or, while the
// text is empty, the child "Placeholder". Headless the text changes only
// through SetText (a driver or a test types); "text" sets it from data.

#include "platform/engine/objects/Behaviour.h"

#include <string>

namespace platform::ui {

class InputField : public engine::Behaviour {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);

    void ReadFields(const nlohmann::json& fields) override;

protected:
    void Awake() override { Show(); }

private:
    void Show();

    std::string _text;
};

}  // namespace platform::ui
