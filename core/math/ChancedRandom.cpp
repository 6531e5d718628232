/*
 * Compares one draw from 0 to 99: chance 25 passes on 0 to 24.
 */
#include "core/math/ChancedRandom.h"

#include "platform/random/Random.h"

namespace core {

bool ChancedRandom::Chance(int chance) { return platform::random::GlobalRandom::Get().Range(0, 100) < chance; }

}  // namespace core
