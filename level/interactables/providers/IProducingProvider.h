#pragma once
// A producer that can run empty.

namespace level {

class IProducingProvider {
public:
    virtual ~IProducingProvider() = default;
    virtual bool IsEmpty() = 0;
    virtual void SetEmpty() = 0;
};

}  // namespace level
