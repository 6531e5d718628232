/*
 * Shows a hint and a progress bar while something loads. OnShowBegin empties the bar and sets the
 * next hint, then Update reads the scene progress each time and passes it through FillFor to the
 * bar.
 */
#include "ui/windows/dialogs/InfinityLoadingWindow.h"

#include "app/scenes/SceneManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void InfinityLoadingWindow::Construct(WindowManager& windowManager, IHintManager* hintManager,
                                      app::SceneManager* sceneManager) {
    _hintManager = hintManager;
    _sceneManager = sceneManager;
    windowManager.RegisterWindow(*this);
}

// Two straight pieces that meet at progress 0.2, where both give 0.5, so the bar does not jump.
// The first fifth moves faster: 0.1 gives 0.25 and a fill of 0.4375, while 0.6 gives 0.75 and a
// fill of 0.8125.
float InfinityLoadingWindow::FillFor(float progress) {
    const float value = progress < 0.2f ? progress * 2.5f : 0.5f + (progress - 0.2f) * 0.625f;
    return 0.25f + value * 0.75f;
}

void InfinityLoadingWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (auto* fill = _progressbarFill.Get()) fill->SetFillAmount(0);
    if (auto* hint = _hintText.Get(); hint != nullptr && _hintManager != nullptr) hint->SetText(_hintManager->GetNextHint());
}

void InfinityLoadingWindow::Update() {
    const float progress = _sceneManager != nullptr ? _sceneManager->GetSceneProgress() : 0.0f;
    if (auto* fill = _progressbarFill.Get()) fill->SetFillAmount(FillFor(progress));
}

void InfinityLoadingWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_hintText", _hintText);
    fields.Field("_progressbarFill", _progressbarFill);
}

}  // namespace ui
