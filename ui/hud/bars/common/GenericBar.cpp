/*
 * Shows, hides and fills a bar through two references, the canvas group and the fill image. Both
 * are tested at each use, so a bar that lacks one ignores the call instead of failing.
 */
#include "ui/hud/bars/common/GenericBar.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"

namespace ui {

void GenericBar::OnCreated() {
    platform::ui::CanvasGroup* group = gameObject().GetComponent<platform::ui::CanvasGroup>();
    // A group already on the template is reused; one is added only when none is found.
    if (group == nullptr) group = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    _canvasGroup = group;
}

void GenericBar::Enable(bool flag) { gameObject().SetActive(flag); }

void GenericBar::Visible() {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
}

void GenericBar::Unvisible() {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

bool GenericBar::IsVisible() const {
    const auto* group = _canvasGroup.Get();
    // Without a group nothing can have made the bar transparent, so it counts as visible. Whether
    // the object is active is not considered here.
    return group == nullptr || group->alpha() > 0.0f;
}

void GenericBar::SetFillAmount(float amount) {
    if (auto* image = Fill.Get()) image->SetFillAmount(amount);
}

float GenericBar::FillAmount() const {
    const auto* image = Fill.Get();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

void GenericBar::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Fill", Fill);
}

}  // namespace ui
