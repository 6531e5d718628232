/*
 * Streams a state as core::EnumToString's text and returns the stream for chaining.
 */
#include "save/enums/GameState.h"

#include <ostream>

namespace save {

std::ostream& operator<<(std::ostream& out, GameState state) { return out << core::EnumToString(state); }

}  // namespace save
