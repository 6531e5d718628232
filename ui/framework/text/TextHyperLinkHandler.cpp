/*
 * Turns a click on a rich-text label into a request to open the link under it. The dependencies
 * come through Construct and the label through Start, and a click before either has run is
 * ignored. The click position gives a link index, the index gives the address, and the settings
 * decide whether it reaches the opener.
 */
#include "ui/framework/text/TextHyperLinkHandler.h"

#include "core/logging/LogSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/links/IUrlOpener.h"
#include "ui/framework/text/TextLinkInstaller.h"

namespace ui {

void TextHyperLinkHandler::Construct(core::LogSystem& logSystem, platform::ui::IUrlOpener& urlOpener,
                                     TextLinkSettings& settings) {
    _logSystem = &logSystem;
    _urlOpener = &urlOpener;
    _settings = &settings;
}

void TextHyperLinkHandler::Start() { _text = gameObject().GetComponent<platform::ui::Text>(); }

void TextHyperLinkHandler::OnPointerClick(const platform::ui::PointerEventData& eventData) {
    if (_text == nullptr || _logSystem == nullptr) return;
    const int index = _text->FindIntersectingLink(eventData.position);
    if (index < 0) return;
    // The label's text is parsed again to get the link's data, so the index must count links in
    // the same order as Parse lists them.
    const platform::ui::RichText::Link link = platform::ui::RichText::Parse(_text->text()).links.at(index);
    if (link.id.empty()) {
        _logSystem->LogError("[TextHyperLinkHandler] Link pressed, but url is empty. Text: [" + link.text + "]");
        return;
    }
    _logSystem->LogDebug("[TextHyperLinkHandler] Link pressed. Text: [" + link.text + "], url: [" + link.id + "]");
    // A missing opener or missing settings counts as a refusal and ends in the same warning.
    if (_urlOpener == nullptr || _settings == nullptr || !_settings->MayOpen(link.id)) {
        _logSystem->LogWarning("[TextHyperLinkHandler] Link not opened: only https addresses to allowed hosts open. Url: [" +
                               link.id + "]");
        return;
    }
    _urlOpener->OpenURL(link.id);
}

}  // namespace ui
