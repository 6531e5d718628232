#pragma once
// Opens the address of the link a click lands on, in the rich-text label on
// its object (taken at Start). A click outside every link does nothing. An
// address is opened only when the text link settings allow it (https to an
// allowed host); any other is logged as a warning and not opened, and a link
// without an address is logged as an error.

#include "platform/engine/objects/Behaviour.h"
#include "platform/ui/events/IPointerClickHandler.h"

namespace core {
class LogSystem;
}
namespace platform::ui {
class IUrlOpener;
class Text;
}  // namespace platform::ui

namespace ui {

struct TextLinkSettings;

class TextHyperLinkHandler : public platform::engine::Behaviour, public platform::ui::IPointerClickHandler {
public:
    void Construct(core::LogSystem& logSystem, platform::ui::IUrlOpener& urlOpener, TextLinkSettings& settings);

    void OnPointerClick(const platform::ui::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    platform::ui::Text* _text = nullptr;
    core::LogSystem* _logSystem = nullptr;
    platform::ui::IUrlOpener* _urlOpener = nullptr;
    TextLinkSettings* _settings = nullptr;
};

}  // namespace ui
