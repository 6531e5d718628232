#pragma once
// A reply record that can tell whether it holds what its request promised.

namespace online {

class IResponseValidation {
public:
    virtual ~IResponseValidation() = default;
    virtual bool IsValid() const = 0;
};

}  // namespace online
