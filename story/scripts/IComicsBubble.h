#pragma once
// Marks an action that belongs to a run of comics bubbles: the consecutive
// comics-bubble actions of one state's list form one conversation.

namespace story {

class IComicsBubble {
public:
    virtual ~IComicsBubble() = default;
};

}  // namespace story
