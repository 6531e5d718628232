#pragma once
// The rate manager as the rate windows reach it: Rated marks the game as
// rated in the profile, so that it prompts no more.

namespace ui {

class IRateManager {
public:
    virtual ~IRateManager() = default;
    virtual void Rated() = 0;
};

}  // namespace ui
