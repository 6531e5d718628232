#pragma once
// One symbol display of a code lock. Symbol 0 is the solved symbol; each
// symbol is an object with a sprite renderer, one shown at a time.
//
// Protocol: the lock enters the display itself (every symbol transparent and
// hidden, symbol 0 shown) and then shows the combination's symbol with
// SetState. Correct turns it to symbol 0 blinking; Complete to symbol 0
// steady and opaque.

#include "level/interactables/states/base/BaseState.h"

#include <functional>
#include <vector>

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class CryptexItemState : public BaseState {
public:
    // Designer: the symbol objects.
    std::vector<platform::engine::SceneObject*> _states;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    // Fades the shown symbol out (0.2 s), then shows `index` fading in (0.2 s)
    // and runs `done` at once; nothing for an index outside the symbols.
    void SetState(int index, std::function<void()> done = {});
    // An endless fade between the alpha and 1 minus it, 0.4 s a way, until
    // the renderer's tweens are killed.
    static void Blink(platform::engine::SpriteRenderer& sprite, float alpha);
    void Correct();
    void Complete();
    bool IsCorrect() const { return _isCorrect; }
    int GetState() const { return _currentState; }
    int SymbolCount() const { return static_cast<int>(_states.size()); }

private:
    platform::engine::SpriteRenderer* SpriteOf(int index) const;

    bool _isCorrect = false;
    int _currentState = 0;
};

}  // namespace level
