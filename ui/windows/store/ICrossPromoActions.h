#pragma once
// What the cross-promotion window asks of the cross-promotion manager
// (meta/rewards/CrossPromoButtonManager): accept the promotion opened from
// a source, which opens the promoted game's page.

namespace ui {

enum class CrossPromoSource : int { Main = 0, Shop = 1 };

class ICrossPromoActions {
public:
    virtual ~ICrossPromoActions() = default;
    virtual void ProcessAction(CrossPromoSource source) = 0;
};

}  // namespace ui
