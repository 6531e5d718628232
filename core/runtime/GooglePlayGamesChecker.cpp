/*
 * Reports the missing Android bridge by throwing on each call, with the current platform's name in
 * the message; no value is ever returned.
 */
#include "core/runtime/GooglePlayGamesChecker.h"

#include <string>

#include "core/runtime/Exceptions.h"
#include "platform/engine/host/Application.h"

namespace core {

bool GooglePlayGamesChecker::IsPlayServicesAvailable() {
    throw InvalidOperationException("[GooglePlayGamesChecker] No bridge to Android classes on platform '" +
                                    platform::engine::Application::platform() + "'");
}

}  // namespace core
