#pragma once
// A pause inside a conversation: the standard timed wait, marked as a
// comics-bubble action so it belongs to the run around it.

#include "platform/fsm/WaitAction.h"
#include "story/scripts/IComicsBubble.h"

namespace story {

class ComicsBubbleWait : public platform::fsm::WaitAction, public IComicsBubble {};

}  // namespace story
