// The project-wide installers of the dialogues.

#include "app/flow/GameManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/dialogues/BeforeLevelDialogue.h"
#include "story/dialogues/DialogueAfterLevelHandler.h"
#include "story/dialogues/DialogueSignals.h"
#include "story/dialogues/DialogueSystem.h"
#include "story/dialogues/DialogueSystemInstaller.h"
#include "story/dialogues/DialogueWindow.h"
#include "story/dialogues/MenuDialogueSystemInstaller.h"
#include "app/text/LocalizationSystem.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/windows/managers/WindowManager.h"

#include <memory>

namespace story {
namespace {

// Without the overlay canvas (tests) the window has no parent.
platform::engine::SceneObject* DialogueWindowParent(platform::di::DiContainer& container) {
    auto* canvas = container.TryResolve<ui::UIGlobalCanvas>();
    if (canvas == nullptr) return nullptr;
    platform::engine::SceneObject* parent = canvas->gameObject().Find("UI2022/Windows/Common");
    // A missing canvas is accepted, but a canvas without this path is a content error and stops
    // the set-up with an exception.
    if (parent == nullptr) throw platform::di::DiException("DialogueSystemInstaller: UIGlobalCanvas has no \"UI2022/Windows/Common\"");
    return parent;
}

}  // namespace

void DialogueSystemInstaller::InstallBindings() {
    auto& c = Container();
    // The check lets another installer declare the signal first without a second declaration here.
    if (!c.Bus().IsDeclared<DialogueWindowChangedSignal>()) c.DeclareSignal<DialogueWindowChangedSignal>();
    // A local copy, so that the factory below can own the asset and does not reach back into the
    // installer's settings when it runs.
    DialogueAsset asset = Settings().DialogueAsset;
    c.Bind<DialogueSystem>()
        .FromMethod([asset](platform::di::DiContainer&) { return std::make_unique<DialogueSystem>(asset); })
        .AsSingle();
    // DialogueSystem and the signal are already bound at this point, so they stay usable without a
    // window.
    if (Settings().DialogueWindow.empty()) return;
    // One instance serves all three contracts, so the initialise and dispose calls reach the same
    // window that others resolve. It is made at once because it registers itself with the window
    // manager while being constructed, not when somebody first asks for it.
    c.Bind<DialogueWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().DialogueWindow))
        .UnderTransform(&DialogueWindowParent)
        .AsSingle()
        .NonLazy();
}

void MenuDialogueSystemInstaller::InstallBindings() {
    auto& c = Container();
    const auto& s = Settings();
    // The order matters: MenuDialogueSystem takes positions 0 to 4 as groups A to E.
    MenuDialogueSystem::Lists lists{s.Dialogues, s.DialoguesB, s.DialoguesC, s.DialoguesD, s.DialoguesE};
    c.Bind<MenuDialogueSystem>()
        .FromMethod([lists](platform::di::DiContainer&) { return std::make_unique<MenuDialogueSystem>(lists); })
        .AsSingle()
        .NonLazy();
    // Made at once because it works only by reacting to a signal; waiting for someone to request
    // it would leave it unsubscribed.
    c.BindInterfacesAndSelfTo<DialogueAfterLevelHandler>().AsSingle().NonLazy();
    c.Bind<ui::IBeforeLevelDialogue>().To<BeforeLevelDialogue>().AsSingle();
}

}  // namespace story
