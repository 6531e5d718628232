#pragma once
// What the building state icon asks: first and last state.

namespace level {

class IUpdateStateIconProvider {
public:
    virtual ~IUpdateStateIconProvider() = default;
    virtual bool IsSpotState() = 0;
    virtual bool IsLastState() = 0;
};

}  // namespace level
