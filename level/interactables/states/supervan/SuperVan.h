#pragma once
// The production van's state of a worker building: not ready while the van
// is still arriving.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class SuperVan : public BaseState {
public:
    bool IsReady() const { return _isReady; }
    void SetReady(bool ready) { _isReady = ready; }

private:
    bool _isReady = true;
};

}  // namespace level
