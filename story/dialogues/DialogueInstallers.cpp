// The project-wide installers of the dialogues.

#include "app/flow/GameManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/dialogues/DialogueAfterLevelHandler.h"
#include "story/dialogues/DialogueSignals.h"
#include "story/dialogues/DialogueSystem.h"
#include "story/dialogues/DialogueSystemInstaller.h"
#include "story/dialogues/MenuDialogueSystemInstaller.h"
#include "ui/windows/WindowManager.h"

#include <memory>

namespace story {

void DialogueSystemInstaller::InstallBindings() {
    auto& c = Container();
    if (!c.Bus().IsDeclared<DialogueWindowChangedSignal>()) c.DeclareSignal<DialogueWindowChangedSignal>();
    DialogueAsset asset = Settings().DialogueAsset;
    c.Bind<DialogueSystem>()
        .FromMethod([asset](platform::di::DiContainer&) { return std::make_unique<DialogueSystem>(asset); })
        .AsSingle();
}

void MenuDialogueSystemInstaller::InstallBindings() {
    auto& c = Container();
    const auto& s = Settings();
    MenuDialogueSystem::Lists lists{s.Dialogues, s.DialoguesB, s.DialoguesC, s.DialoguesD, s.DialoguesE};
    c.Bind<MenuDialogueSystem>()
        .FromMethod([lists](platform::di::DiContainer&) { return std::make_unique<MenuDialogueSystem>(lists); })
        .AsSingle()
        .NonLazy();
    c.BindInterfacesAndSelfTo<DialogueAfterLevelHandler>().AsSingle().NonLazy();
}

}  // namespace story
