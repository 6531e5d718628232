#pragma once
// The id of a pack of lives granted into the storage: a random version-4
// GUID in its 36-character text form, drawn from the game's random source
// (so a seeded game grants the same ids). Whoever fires
// PushEnergyToStorageSignal makes one; the storage makes one for a signal
// that comes without.

#include "platform/random/Random.h"

#include <cstdio>
#include <string>

namespace meta {

inline std::string NewEnergyStorageGuid() {
    auto& random = platform::random::GlobalRandom::Get();
    unsigned char bytes[16];
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random.Range(0, 256));
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace meta
