#pragma once
// The economy's extra level time, as the fail window sells it.

namespace ui {

class ILevelTimeMarket {
public:
    struct ExtraTimeSettings {
        // Seconds the offer names; a purchase grants 3 more.
        int AbTestTime = 0;
    };

    virtual ~ILevelTimeMarket() = default;
    virtual ExtraTimeSettings GetExtraTimeSettings() const = 0;
    virtual int GetAdditionalLevelTimePrice(int tryCount) const = 0;
    // Takes the price and answers true when the wallet holds it; else false, nothing changed.
    virtual bool PurchaseAdditionalLevelTime(int tryCount) = 0;
};

}  // namespace ui
