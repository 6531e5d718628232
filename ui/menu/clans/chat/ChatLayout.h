#pragma once
// The layout of an interface subtree rebuilt at once, children first: for
// a missing or inactive rectangle nothing; otherwise each child rectangle
// first (depth first), then the rectangle's own enabled layout group places
// its children and its enabled content size fitter lays its chain out.

namespace platform::ui {
class RectTransform;
}

namespace ui::chat {

void RefreshChatLayout(platform::ui::RectTransform* rect);

}  // namespace ui::chat
