#pragma once
// The chests on the home page, bound in the page's container as themselves
// and IInitializable, made at once: the single level chest and the sale
// chest. (The daily reward chest is started by the page itself.)

namespace platform::di {
class DiContainer;
}

namespace ui {

void BindHomePageChests(platform::di::DiContainer& container);

}  // namespace ui
