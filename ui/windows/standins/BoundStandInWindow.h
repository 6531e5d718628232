#pragma once
// The least working form of a window whose own class is not built yet but
// which its installer already makes: a BaseWindow that registers with the
// manager TManager, shows with any arguments and hides on its close button
// or the back key. The concrete stand-in only names the class (ClassName),
// so its callers and the installer rows keep their calls when the real
// window replaces it.

#include "ui/windows/base/BaseWindow.h"

namespace ui {

template <class TManager>
class BoundStandInWindow : public BaseWindow {
public:
    using InjectBase = BaseWindow;
    void Construct(TManager& windowManager) { windowManager.RegisterWindow(*this); }
};

}  // namespace ui
