#include "online/remote/surveys/SurveyManagerInstaller.h"

#include "online/remote/surveys/SurveyManager.h"
#include "platform/di/DiContainer.h"

namespace online {

void SurveyManagerInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<SurveyManager>().AsSingle().NonLazy();
}

}  // namespace online
