/*
 * Puts one shared AlignManager into the container, resolvable by its own type or its interfaces.
 */
#include "level/decoration/depth/AlignManagerInstaller.h"

#include "level/decoration/depth/AlignManager.h"
#include "platform/di/DiContainer.h"

namespace level {

void AlignManagerInstaller::InstallBindings() { Container().BindInterfacesAndSelfTo<AlignManager>().AsSingle(); }

}  // namespace level
