#pragma once
// The dialogue window opens (true) or begins to hide (false): the parts
// marked DialogueHiddenComponent vanish meanwhile. Declared on the
// project-wide bus by DialogueSystemInstaller when nothing declared it.

namespace story {

struct DialogueWindowChangedSignal {
    bool Flag = false;
};

}  // namespace story
