#pragma once
// The close of a sale window: a sale that is not momentary closes at once;
// a momentary one asks first on the common window manager, and yes ends the
// sale and then closes. `close` and the skip run only while `owner` lives.

#include <functional>
#include <memory>

namespace meta {
class ISaleManager;
struct SaleV2;
}  // namespace meta

namespace ui {

class WindowManager;

void CloseOrAskToRefuse(const std::shared_ptr<meta::SaleV2>& sale, WindowManager* windows, meta::ISaleManager* sales,
                        std::weak_ptr<void> owner, std::function<void()> close);

}  // namespace ui
