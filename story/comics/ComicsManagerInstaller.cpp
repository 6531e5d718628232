#include "story/comics/ComicsManagerInstaller.h"

#include "platform/di/DiContainer.h"
#include "story/comics/ComicsManager.h"

namespace story {

// ComicsManager implements no interface of its own: it is bound as itself.
void ComicsManagerInstaller::InstallBindings() { Container().Bind<ComicsManager>().AsSingle().NonLazy(); }

}  // namespace story
