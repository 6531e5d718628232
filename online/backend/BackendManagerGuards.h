#pragma once
// Checks the facade's operations make in their continuations, which run
// later: by then the facade or its client may be gone.

#include "online/backend/BackendManager.h"

#include <memory>
#include <stdexcept>

namespace online::detail {

inline void EnsureAlive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    if (!flag || !*flag) throw std::runtime_error("The backend facade is gone");
}

inline BackendClient& Live(const BackendManager::ClientHandle& handle) {
    BackendClient* client = handle.Get();
    if (client == nullptr) throw std::runtime_error("The backend client is gone");
    return *client;
}

}  // namespace online::detail
