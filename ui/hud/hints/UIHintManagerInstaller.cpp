/*
 * Sets up the container so that hint bubbles can be spawned and managed in a level. Each pool gets
 * a template to copy, an installer to fill the copy and a shared parent. The signal and the
 * classes that work with the bubbles follow, and the container makes them itself because they are
 * bound non-lazily.
 */
#include "ui/hud/hints/UIHintManagerInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/hints/HideAllHintSignal.h"
#include "ui/hud/hints/HintTemplateInstaller.h"
#include "ui/hud/hints/InputOverHintHandler.h"
#include "ui/hud/hints/TaskCreationFailedHandler.h"
#include "ui/hud/hints/UIHintManager.h"
#include "ui/hud/hints/UIHintSubLevelChangedHandler.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

namespace {

// Gives the hint pools one common binding, so they differ only in pool type, template installer,
// template, starting size and object name.
template <class TPool, class TInstaller>
void BindHintPool(platform::di::DiContainer& container, const std::string& prefab, int initialSize,
                  const char* name) {
    // The template is loaded while the binding is being written, since it is a plain argument. The
    // parent is passed as a function, which leaves finding the canvas child to the container.
    container.BindMemoryPool<TPool>()
        .WithInitialSize(initialSize)
        .template FromNewPrefabInstaller<TInstaller>(platform::engine::Template::Load(prefab))
        .WithGameObjectName(name)
        .UnderTransform([](platform::di::DiContainer& c) {
            return &BarCanvasChild(c, UIHintManagerInstaller::kAsset, "Hints");
        })
        .NonLazy();
}

}  // namespace

void UIHintManagerInstaller::InstallBindings() {
    auto& c = Container();
    const UIHintManagerInstallerSettings& s = Settings();
    BindHintPool<UIHint::Pool, UIHintInstaller>(c, s.HintPrefab, 5, "Hint");
    // Pool, installer and template have to be matched by hand: the templates are all strings, so
    // the compiler won't notice two of them swapped.
    BindHintPool<UIHintRowItem::Pool, UIHintRowItemInstaller>(c, s.HintRowItemPrefab, 2, "HintRowItem");
    BindHintPool<UIHintRowItemNegative::Pool, UIHintRowItemNegativeInstaller>(c, s.HintRowItemNegativePrefab, 2,
                                                                              "HintRowItemNegative");
    BindHintPool<UIHintRowItemMixed::Pool, UIHintRowItemMixedInstaller>(c, s.HintRowItemMixedPrefab, 2,
                                                                        "HintRowItemMixed");
    BindHintPool<UIHintRowItemText::Pool, UIHintRowItemTextInstaller>(c, s.HintRowItemTextPrefab, 2,
                                                                      "HintRowItemText");
    BindHintPool<UIHintRowItemWorker::Pool, UIHintRowItemWorkerInstaller>(c, s.HintRowItemWorkerPrefab, 2,
                                                                          "HintRowItemWorker");
    BindHintPool<UIHintRow::Pool, UIHintRowInstaller>(c, s.HintRowPrefab, 2, "HintRow");
    BindHintPool<UIHintRowWorker::Pool, UIHintRowWorkerInstaller>(c, s.HintRowWorkerPrefab, 2, "HintRowWorker");
    BindHintPool<UIHintRowItemQuestion::Pool, UIHintRowItemQuestionInstaller>(c, s.HintRowItemQuestionPrefab, 2,
                                                                              "HintRowItemQuestion");
    // UIHintManager skips signals that aren't declared when it subscribes, so without this line it
    // would not hear HideAllHintSignal. The check avoids declaring it a second time.
    if (!c.Bus().IsDeclared<HideAllHintSignal>()) c.DeclareSignal<HideAllHintSignal>();
    // Binding the interfaces lets the container run Initialize and Dispose, while binding the
    // class itself lets others ask for the manager directly.
    c.BindInterfacesAndSelfTo<UIHintManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<TaskCreationFailedHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<InputOverHintHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<UIHintSubLevelChangedHandler>().AsSingle().NonLazy();
}

}  // namespace ui
