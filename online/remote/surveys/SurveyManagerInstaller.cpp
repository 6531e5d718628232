#include "online/remote/surveys/SurveyManagerInstaller.h"

#include "platform/di/DiContainer.h"

namespace online {

void SurveyManagerInstaller::InstallBindings() {
    Container().BindInstance(Settings()).WhenInjectedInto<SurveyManager>();
    Container().BindInterfacesAndSelfTo<SurveyManager>().AsSingle().NonLazy();
}

}  // namespace online
