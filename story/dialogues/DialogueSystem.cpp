/*
 * Searches the asset in order and returns a reference into it, valid only while the system lives.
 */
#include "story/dialogues/DialogueSystem.h"

#include "core/runtime/Exceptions.h"

#include <string>

namespace story {

const Dialogue& DialogueSystem::GetDialogue(std::string_view id) const {
    for (const Dialogue& dialogue : _asset.Dialogues) {
        if (dialogue.Id == id) return dialogue;
    }
    throw core::KeyNotFoundException("No found dialogue " + std::string(id));
}

}  // namespace story
