#pragma once
// The full-screen store: every pack (a paying player's largest first) and
// every coin item (cheapest first) in one scrolling list. It shows, hides
// and rebuilds as the store window does; its fade-in lays the list out
// first, and its fade-out scrolls the list back to its start.

#include "ui/windows/store/PremiumMarketWindow.h"

#include <string_view>

namespace ui {

class PremiumMarketFullWindow : public PremiumMarketWindow {
public:
    static constexpr std::string_view ClassName = "PremiumMarketFullWindow";
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    platform::routines::Routine BuildPacks() override;
    platform::routines::Routine ItemsFadeIn() override;
    platform::routines::Routine ItemsFadeOut() override;

private:
    // The scroll view's content, which holds the pack views.
    platform::engine::ObjectRef<platform::ui::RectTransform> _packsScroll;
};

}  // namespace ui
