/*
 * Carries the source of a promotion from the show argument to the OK click. OnShowBegin stores it
 * in _source, and OnOkClick passes it on to the ICrossPromoActions given at construction. The
 * close buttons all share the base class's close path and leave the promotion alone.
 */
#include "ui/windows/store/CrossPromoWindow.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void CrossPromoWindow::Construct(WindowManager& windowManager, ICrossPromoActions* crossPromoButtonManager) {
    _crossPromoButtonManager = crossPromoButtonManager;
    windowManager.RegisterWindow(*this);
}

void CrossPromoWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* ok = _okButton.Get()) _clicks.push_back(ok->onClick().Add([this] { OnOkClick(); }));
    for (const auto& close : _closeButtons) {
        if (UIButton2022* button = close.Get()) _clicks.push_back(button->onClick().Add([this] { OnCloseClick(); }));
    }
}

void CrossPromoWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
}

void CrossPromoWindow::OnShowBegin(const std::vector<std::any>& args) {
    // Read before the base class begins the show: a missing argument throws std::out_of_range and
    // one of another type std::bad_any_cast, with _source still unchanged.
    const WindowParams params = std::any_cast<const WindowParams&>(args.at(0));
    BaseWindow::OnShowBegin(args);
    transform().SetAsLastSibling();
    _source = params.Source;
}

void CrossPromoWindow::OnOkClick() {
    // Hiding comes first, so the window's hide has been asked for by the time the action runs.
    if (_windowManager != nullptr) _windowManager->Hide(*this);
    if (_crossPromoButtonManager != nullptr) _crossPromoButtonManager->ProcessAction(_source);
}

void CrossPromoWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_okButton", _okButton);
    fields.Field("_closeButtons", _closeButtons);
}

}  // namespace ui
