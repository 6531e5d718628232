#pragma once
// Whether the cancel bonus has anything to undo.

namespace level {

class ICancelAviability {
public:
    virtual ~ICancelAviability() = default;
    virtual bool IsAviability() = 0;
};

}  // namespace level
