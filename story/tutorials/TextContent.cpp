/*
 * Pages a text through _queueText, which holds the pages not yet shown. A nonempty queue goes with
 * a visible page-turn button and blocked input; TryNextText ends that state when it takes the last
 * page, and Clear ends it early. Construct has to run first, as it finds the widgets and connects
 * the button to TryNextText.
 */
#include "story/tutorials/TextContent.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/engine/transform/Transform.h"
#include "story/tutorials/InputBlockedHandler.h"

namespace story {

void TextContent::Construct(core::ILocalizationSystem* localizationSystem, InputBlockedHandler* blockedHandler) {
    _localizationSystem = localizationSystem;
    _blockedHandler = blockedHandler;
    // Without designer references: the first text and button below, the child "Arrows".
    if (_text.IsEmpty()) _text = gameObject().GetComponentInChildren<platform::ui::Text>(true);
    if (_mask.IsEmpty()) _mask = gameObject().GetComponentInChildren<platform::ui::Button>(true);
    if (_arrows.IsEmpty()) _arrows = gameObject().Find("Arrows");
    _rectTransform = GetComponent<platform::ui::RectTransform>();
    _queueText.clear();
    // The callback captures this, so its token is kept and reset in OnDestroy.
    if (auto* mask = _mask.Get()) _maskClick = mask->onClick().Add([this] { TryNextText(); });
}

void TextContent::NewTutorial(std::string_view key) {
    // Undoes an earlier Flip, so a mirrored text needs Flip again after each NewTutorial.
    transform().SetLocalScale({1, 1, 1});
    _queueText.clear();
    std::string text = _localizationSystem != nullptr ? _localizationSystem->_(key) : std::string(key);
    // Reduces "%n" to "%" so that one split handles both: "A%nB%C" becomes "A%B%C" and gives the
    // pages A, B and C.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + 1)) text.erase(at + 1, 1);
    std::size_t from = 0;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', from)) {
        _queueText.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last "%" is pushed even when empty, so the queue holds at least one page
    // and TryNextText below has something to show.
    _queueText.push_back(text.substr(from));
    if (auto* mask = _mask.Get()) mask->gameObject().SetActive(true);
    if (auto* arrows = _arrows.Get()) arrows->SetActive(true);
    // Blocking has to come before TryNextText: a text of one page empties the queue there and
    // lifts the block at once, while the reverse order would leave it blocked.
    if (_blockedHandler != nullptr) _blockedHandler->EnableBlocked();
    TryNextText();
}

void TextContent::TryNextText() {
    if (_queueText.empty()) return;
    if (auto* text = _text.Get()) text->SetText(std::move(_queueText.front()));
    _queueText.pop_front();
    // The last page leaves the queue as it is shown, so IsBlocked is already false while that page
    // stays on screen.
    if (!_queueText.empty()) return;
    if (auto* mask = _mask.Get()) mask->gameObject().SetActive(false);
    if (auto* arrows = _arrows.Get()) arrows->SetActive(false);
    if (_blockedHandler != nullptr) _blockedHandler->DisableBlocked();
}

std::string TextContent::CurrentText() const {
    const platform::ui::Text* text = _text.Get();
    return text != nullptr ? std::string(text->text()) : std::string();
}

void TextContent::Clear() {
    // With no page waiting there is no block of this text to lift, so no unblock is sent. The page
    // on screen stays in either case.
    if (_queueText.empty()) return;
    _queueText.clear();
    if (auto* mask = _mask.Get()) mask->gameObject().SetActive(false);
    if (auto* arrows = _arrows.Get()) arrows->SetActive(false);
    if (_blockedHandler != nullptr) _blockedHandler->DisableBlocked();
}

void TextContent::Flip() { transform().SetLocalScale({-1, 1, 1}); }

// References filled in through these fields take precedence: Construct searches the children only
// for those still empty.
void TextContent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_text", _text);
    fields.Field("_mask", _mask);
    fields.Field("_arrows", _arrows);
}

}  // namespace story
