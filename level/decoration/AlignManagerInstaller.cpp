/*
 * Binds AlignManager, under its own type and its interfaces, as one shared instance.
 */
#include "level/decoration/AlignManagerInstaller.h"

#include "level/decoration/AlignManager.h"
#include "platform/di/DiContainer.h"

namespace level {

void AlignManagerInstaller::InstallBindings() { Container().BindInterfacesAndSelfTo<AlignManager>().AsSingle(); }

}  // namespace level
