#pragma once
// The layout rebuild the clan lists run after each row they add
// (RefreshLayout of a rectangle): nothing for a missing or inactive object;
// otherwise each child rectangle first (depth first, in child order), then
// the object's layout group lays out its children, and an object with a
// content size fitter is rebuilt at once with everything below it.

namespace platform::ui {
class RectTransform;
}

namespace ui {

class ClanListLayout {
public:
    static void RefreshLayout(platform::ui::RectTransform* rect);
};

}  // namespace ui
