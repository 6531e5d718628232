#pragma once
// The next texture number of the current Host (1, 2, ...), so texture names
// repeat from run to run and a new Host starts again at 1.

namespace platform::render::detail {

int NextTextureSerial();

}  // namespace platform::render::detail
