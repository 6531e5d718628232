/*
 * Logs a start line through the injected log, or statically when that pointer is null, then
 * requests the menu state.
 */
#include "app/access/StubManager.h"

#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"

namespace app {

void StubManager::Initialize() {
    if (_logSystem != nullptr) {
        _logSystem->LogDebug("[StubManager] Started StubManager");
    } else {
        core::LogSystem::Debug("[StubManager] Started StubManager");
    }
    _gameManager.ChangeState(save::GameState::Menu);
}

}  // namespace app
