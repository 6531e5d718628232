/*
 * Redraws a strip of evidence images from the state of the first story event among the current
 * ones. Refresh runs on each enable and reads everything anew, keeping nothing between runs but
 * the injected pointers. When the event or the culprit's picture set is missing, it returns early
 * and the images keep what they showed.
 */
#include "ui/windows/events/story/HalloweenEvidanceView.h"

#include "meta/rewards/IEventManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"

#include <algorithm>

namespace ui {

void HalloweenEvidanceView::Construct(const EvidenceCharacterPairs* evidanceCharacterPairs,
                                      meta::IEventManager* eventManager) {
    _evidanceCharacterPairs = evidanceCharacterPairs;
    _eventManager = eventManager;
}

void HalloweenEvidanceView::Refresh() {
    if (_eventManager == nullptr || _evidanceCharacterPairs == nullptr) return;
    const auto events = _eventManager->GetCurrentEvents();
    if (!events) return;
    const meta::IEventHalloween* story = nullptr;
    for (const auto& event : *events) {
        // The assignment overwrites story on every pass, so it ends null when no event matches.
        if ((story = dynamic_cast<const meta::IEventHalloween*>(event.get())) != nullptr) break;
    }
    if (story == nullptr) return;
    const auto pair = std::find_if(_evidanceCharacterPairs->begin(), _evidanceCharacterPairs->end(),
                                   [story](const EvidenceCharacterPair& p) { return p.Character == story->GetTargetCharacter(); });
    if (pair == _evidanceCharacterPairs->end()) return;
    const std::vector<bool>& found = story->GetEvidenceProgress();
    // With flags {true, false, true} and two pictures, image 0 shows picture 0, image 1 the
    // default for its false flag, and image 2 the default because there is no picture 2.
    for (std::size_t i = 0; i < _evidanceImages.size(); ++i) {
        platform::ui::Image* image = _evidanceImages[i].Get();
        if (image == nullptr) continue;
        // More images than flags or pictures show the default.
        const bool shown = i < found.size() && found[i] && i < pair->EvidanceSprites.size();
        image->SetSprite(shown ? pair->EvidanceSprites[i] : _defaultEvidanceSprite);
    }
}

void HalloweenEvidanceView::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_evidanceImages", _evidanceImages);
    fields.Field("_defaultEvidanceSprite", _defaultEvidanceSprite);
}

}  // namespace ui
