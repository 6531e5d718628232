/*
 * Matches turned dials against a parsed combination and fires a goal when the last one fits. Enter
 * parses the code, checks it against the displays, shows it and then listens for dial changes; a
 * failed check ends that path before anything is shown. Each dial signal is mapped to an index
 * that serves the dial, display and code lists alike, so the three must stay in step. Subscribe
 * keeps its own flag, which lets solving, leaving and destruction all call it in any order.
 */
#include "level/interactables/states/codelock/CryptexState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/codelock/CryptexItemState.h"
#include "level/interactables/states/tap/TapableSwitchableState.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace level {

void CryptexState::Construct(IGoalTarget* goalTarget) { _goalTarget = goalTarget; }

void CryptexState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_code", _code);
    fields.Field("_cryptexItemStates", _cryptexItemStates);
    fields.Field("_tapableSwitchables", _tapableSwitchables);
}

bool CryptexState::TryParseCode(const std::string& code, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        // Past the last colon find returns npos, and min turns that into the end of the string, so
        // the last piece is read like the others: "3:0:12" gives 3, 0 and 12. An empty code or a
        // trailing colon yields an empty piece and is refused.
        const std::size_t end = std::min(code.find(':', start), code.size());
        if (end == start) {
            out.clear();
            return false;
        }
        long long value = 0;
        for (std::size_t i = start; i < end; ++i) {
            const char c = code[i];
            if (c < '0' || c > '9') {
                out.clear();
                return false;
            }
            value = value * 10 + (c - '0');
            // Testing after every digit keeps the long long far from overflow however long the
            // piece is. With a 32-bit int, 2147483647 passes and 2147483648 is refused.
            if (value > std::numeric_limits<int>::max()) {
                out.clear();
                return false;
            }
        }
        out.push_back(static_cast<int>(value));
        if (end == code.size()) return true;
        start = end + 1;
    }
}

void CryptexState::Enter() {
    BaseState::Enter();
    const std::string path = core::GameObjectExtensions::GetScenePath(gameObject());
    if (!TryParseCode(_code, _codeArray)) {
        core::LogSystem::Error("CryptexState: code \"" + _code +
                               "\" is not decimal symbol indices joined by \":\"; the lock stays inert on " + path);
        return;
    }
    auto* interactable = transform().parent();
    // Entering again must not undo the mirroring.
    if (interactable != nullptr && interactable->localScale().x < 0 && !_reversed) {
        // Only the displays are turned round; dials and code keep their order. With displays A, B,
        // C, dial 0 and the first code number now belong to C.
        std::reverse(_cryptexItemStates.begin(), _cryptexItemStates.end());
        _reversed = true;
    }
    InitializeCode();
    if (_initialized) Subscribe(true);
}

void CryptexState::InitializeCode() {
    const std::string path = core::GameObjectExtensions::GetScenePath(gameObject());
    if (_cryptexItemStates.size() != _codeArray.size()) {
        core::LogSystem::Error("CryptexState: code \"" + _code + "\" has " + std::to_string(_codeArray.size()) +
                               " symbols for " + std::to_string(_cryptexItemStates.size()) +
                               " displays; the lock stays inert on " + path);
        return;
    }
    // All displays are checked before the first one is touched, so a bad entry cannot leave the
    // combination half shown. Negative symbols need no test, because the parser accepts digits
    // only.
    for (std::size_t i = 0; i < _cryptexItemStates.size(); ++i) {
        CryptexItemState* display = _cryptexItemStates[i];
        if (display == nullptr || _codeArray[i] >= display->SymbolCount()) {
            core::LogSystem::Error("CryptexState: display " + std::to_string(i) +
                                   (display == nullptr ? std::string(" is empty")
                                                       : " has no symbol " + std::to_string(_codeArray[i])) +
                                   "; the lock stays inert on " + path);
            return;
        }
    }
    for (std::size_t i = 0; i < _cryptexItemStates.size(); ++i) {
        // Enter has to come first: it hides the symbols and goes back to symbol 0, which would
        // wipe out a symbol set earlier.
        _cryptexItemStates[i]->Enter();
        _cryptexItemStates[i]->SetState(_codeArray[i]);
    }
    _initialized = true;
}

void CryptexState::Subscribe(bool flag) {
    if (_signalBus == nullptr || flag == _subscribed) return;
    // Returns before the flag is set, so a later Enter can try again once the signal is declared.
    if (flag && !_signalBus->IsDeclared<TapableSwitchableChangedSignal>()) return;
    _subscribed = flag;
    if (flag) {
        _signalBus->Subscribe<TapableSwitchableChangedSignal>(this, &CryptexState::OnTapableSwitchable);
    } else {
        _signalBus->TryUnsubscribe<TapableSwitchableChangedSignal>(this, &CryptexState::OnTapableSwitchable);
    }
}

void CryptexState::Exit() {
    BaseState::Exit();
    if (_initialized) Subscribe(false);
}

void CryptexState::OnDestroy() {
    // Covers an object destroyed without Exit. After an Exit or a solved lock the flag is already
    // false and this does nothing.
    Subscribe(false);
    BaseState::OnDestroy();
}

int CryptexState::IndexOf(const TapableSwitchableState* switchable) const {
    if (switchable == nullptr) return -1;
    // The first match wins, so a dial listed twice drives the display of its first place only.
    auto it = std::find(_tapableSwitchables.begin(), _tapableSwitchables.end(), switchable);
    return it == _tapableSwitchables.end() ? -1 : static_cast<int>(it - _tapableSwitchables.begin());
}

bool CryptexState::IsContainsSwitchable(const TapableSwitchableState* switchable) const {
    return IndexOf(switchable) >= 0;
}

bool CryptexState::IsNeedToInteractThisSwitchable(const TapableSwitchableState* switchable) const {
    const int index = IndexOf(switchable);
    // A dial beyond the last display counts as not needed, the same answer as for one that is not
    // in the list.
    if (index < 0 || index >= static_cast<int>(_cryptexItemStates.size())) return false;
    const CryptexItemState* display = _cryptexItemStates[index];
    return display != nullptr && !display->IsCorrect();
}

void CryptexState::OnTapableSwitchable(const TapableSwitchableChangedSignal& signal) {
    const int index = IndexOf(signal.Tapable);
    if (index < 0) return;
    if (index >= static_cast<int>(_cryptexItemStates.size()) || index >= static_cast<int>(_codeArray.size())) {
        core::LogSystem::Error("CryptexState: dial " + std::to_string(index) + " has no display on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    CryptexItemState* display = _cryptexItemStates[index];
    // A repaired dial only brings the combination's symbol back to its display; it is not compared
    // with the code, even if it happens to stand right.
    if (signal.Repaired) {
        display->SetState(_codeArray[index]);
        return;
    }
    // With code 2:0:1, dial 0 counts when it reports 2; any other value is ignored and leaves the
    // display as it is. Its display then turns to symbol 0, whatever the code number was.
    if (signal.Tapable->GetState() != _codeArray[index] || !_initialized) return;
    signal.Tapable->Complete();
    display->Correct();
    // The items need no null test here: _initialized is set only after every display was found
    // present.
    const bool solved = std::all_of(_cryptexItemStates.begin(), _cryptexItemStates.end(),
                                    [](const CryptexItemState* item) { return item->IsCorrect(); });
    if (!solved) return;
    for (CryptexItemState* item : _cryptexItemStates) item->Complete();
    // Stops listening before the goal is fired, so dial changes that follow from the goal no
    // longer reach this lock.
    Subscribe(false);
    // A bound target takes precedence over the state's own controller. If neither serves as a goal
    // target, the lock still shows as solved but no goal is fired.
    IGoalTarget* target = _goalTarget != nullptr ? _goalTarget : dynamic_cast<IGoalTarget*>(&*_stateController);
    if (target == nullptr) return;
    auto goal = std::make_shared<GoalEventSignal>();
    goal->String = target->GetGoalTag();
    goal->GoalTarget = target;
    _signalBus->TryFire(GoalEventSignalPtr(std::move(goal)));
}

}  // namespace level
