#pragma once
// A countdown kept in a map and changed in place.

namespace fx {

struct FloatWrapper {
    float Value = 0.0f;
};

}  // namespace fx
