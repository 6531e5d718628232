#pragma once
// Stand-in for what the live events tell the fail window until they are
// built: no event runs, so no progress is at stake and there is no streak
// to reset.

#include "ui/windows/level/IFailEventProgress.h"

namespace meta {

class FailEventProgressStandIn final : public ui::IFailEventProgress {
public:
    bool IsReadyToShow() const override { return false; }
    void ResetEventProgress() override {}
};

}  // namespace meta
