/*
 * Keeps a tab page's input state and registers it with the tabs manager. Whether a page is showing
 * is read from its canvas group, not from its object's active flag.
 */
#include "ui/menu/tabs/TabWindow.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/menu/tabs/TabsManager.h"

namespace ui {

void TabWindow::Construct(TabsManager& tabsManager) {
    _tabsManager = &tabsManager;
    // Input goes off before registration, so the manager receives a page that is not showing.
    SetTakesInput(false);
    tabsManager.RegisterWindow(*this);
}

void TabWindow::Initialize() {
    // Saved and put back, so the base initialisation cannot change whether the page is active.
    const bool active = gameObject().activeSelf();
    BaseWindow::Initialize();
    gameObject().SetActive(active);
}

bool TabWindow::IsShowing() const { return _canvasGroup != nullptr && _canvasGroup->interactable(); }

void TabWindow::SetTakesInput(bool on) {
    if (_canvasGroup == nullptr) return;
    _canvasGroup->SetInteractable(on);
    _canvasGroup->SetBlocksRaycasts(on);
}

void TabWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_order", _order);
}

}  // namespace ui
