#pragma once
// A code lock: its displays show a combination, and the dials elsewhere on
// the map (tap-switchable interactables) are turned by the player; dial i
// belongs to display i. A dial showing its display's symbol is completed and
// the display blinks solved; when all are solved they turn steady and the
// lock fires GoalEventSignal named by its interactable's goal tag, once.
//
// Protocol: Enter parses _code (decimal symbol indices joined by ":"), pairs
// the displays in reverse order when the interactable is mirrored, shows the
// combination and listens to TapableSwitchableChangedSignal until solved or
// left. A code that is not strictly such a list, that has another length
// than the displays, or that names a symbol a display lacks leaves the lock
// inert (nothing shown, no dial watched), logged with the scene path.

#include "level/interactables/states/base/BaseState.h"

#include <string>
#include <vector>

namespace level {

class CryptexItemState;
class IGoalTarget;
class TapableSwitchableState;
struct TapableSwitchableChangedSignal;

class CryptexState : public BaseState {
public:
    using InjectBase = BaseState;
    // The goal target is the interactable itself when none is bound.
    void Construct(IGoalTarget* goalTarget);

    // Designer.
    std::string _code;
    std::vector<CryptexItemState*> _cryptexItemStates;
    std::vector<TapableSwitchableState*> _tapableSwitchables;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void Exit() override;

    bool IsContainsSwitchable(const TapableSwitchableState* switchable) const;
    bool IsNeedToInteractThisSwitchable(const TapableSwitchableState* switchable) const;
    void OnTapableSwitchable(const TapableSwitchableChangedSignal& signal);

    bool IsInitialized() const { return _initialized; }
    const std::vector<int>& GetCode() const { return _codeArray; }

    // The pieces of `code` as decimal integers; false (and `out` empty) when a
    // piece is empty, holds anything but digits or does not fit an int.
    static bool TryParseCode(const std::string& code, std::vector<int>& out);

protected:
    void OnDestroy() override;

private:
    int IndexOf(const TapableSwitchableState* switchable) const;
    void InitializeCode();
    void Subscribe(bool flag);

    IGoalTarget* _goalTarget = nullptr;
    bool _initialized = false;
    std::vector<int> _codeArray;
    bool _subscribed = false;
    bool _reversed = false;
};

}  // namespace level
