/*
 * Defines two worker skin kinds with fixed 32-bit values and declares their text conversion.
 */
#pragma once

#include <cstdint>

namespace level {

enum class WorkerSkinType : std::int32_t { Simple = 0, SuperWorker = 1 };

const char* ToString(WorkerSkinType type);

}  // namespace level
