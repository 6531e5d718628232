#pragma once
// The installers of the hint templates: each runs in the sub-container of
// one new template instance and adds the template's component to its root
// (made at once); the component takes its images and texts from the
// instance when it is injected.

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIHintRow.h"
#include "ui/hud/hints/UIHintRowItem.h"
#include "ui/hud/hints/UIHintRowItemMixed.h"
#include "ui/hud/hints/UIHintRowItemNegative.h"
#include "ui/hud/hints/UIHintRowItemQuestion.h"
#include "ui/hud/hints/UIHintRowItemText.h"
#include "ui/hud/hints/UIHintRowItemWorker.h"
#include "ui/hud/hints/UIHintRowWorker.h"

namespace ui {

template <class T>
class HintTemplateInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { this->Container().template Bind<T>().FromNewComponentOnRoot().AsSingle().NonLazy(); }
};

using UIHintInstaller = HintTemplateInstaller<UIHint>;
using UIHintRowInstaller = HintTemplateInstaller<UIHintRow>;
using UIHintRowWorkerInstaller = HintTemplateInstaller<UIHintRowWorker>;
using UIHintRowItemInstaller = HintTemplateInstaller<UIHintRowItem>;
using UIHintRowItemNegativeInstaller = HintTemplateInstaller<UIHintRowItemNegative>;
using UIHintRowItemMixedInstaller = HintTemplateInstaller<UIHintRowItemMixed>;
using UIHintRowItemTextInstaller = HintTemplateInstaller<UIHintRowItemText>;
using UIHintRowItemWorkerInstaller = HintTemplateInstaller<UIHintRowItemWorker>;
using UIHintRowItemQuestionInstaller = HintTemplateInstaller<UIHintRowItemQuestion>;

}  // namespace ui
