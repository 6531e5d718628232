#pragma once
// Designer data of the seasonal story: the evidence pictures of each
// suspect, one per piece in the order the pieces are found.

#include "meta/events/EventEnums.h"

#include <string>
#include <vector>

namespace meta {

struct EvidenceCharacterPair {
    EEventHalloweenCharacter Character = EEventHalloweenCharacter::Gardener;
    std::vector<std::string> EvidanceSprites;
};

using EvidenceCharacterPairs = std::vector<EvidenceCharacterPair>;

}  // namespace meta
