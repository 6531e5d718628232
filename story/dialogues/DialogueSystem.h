#pragma once
// Serves the dialogues of the designer asset by id.

#include "story/dialogues/DialogueAsset.h"

#include <string_view>

namespace story {

class DialogueSystem {
public:
    explicit DialogueSystem(DialogueAsset asset) : _asset(std::move(asset)) {}

    // The first dialogue of that id; core::KeyNotFoundException
    // "No found dialogue <id>" without one.
    const Dialogue& GetDialogue(std::string_view id) const;

private:
    DialogueAsset _asset;
};

}  // namespace story
