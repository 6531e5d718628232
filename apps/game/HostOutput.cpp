/*
 * Gives the host logger a stderr handler with the level names read off core::ELogType, so a level
 * added there needs no edit here.
 */
#include "apps/game/HostOutput.h"

#include "core/logging/ELogType.h"
#include "platform/log/Debug.h"

#include <memory>
#include <string>
#include <vector>

namespace apps::game {

void UseGameHostOutput() {
    std::vector<std::string> levels;
    for (core::ELogType level : core::EnumValues<core::ELogType>()) levels.emplace_back(core::EnumName(level));
    platform::log::Debug::SetHandler(std::make_shared<platform::log::StderrLogHandler>(std::move(levels)));
}

}  // namespace apps::game
