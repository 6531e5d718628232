/*
 * Adds the "NeedFeed" field to the hungry installation and hands it, with the other settings, to
 * the controller it binds.
 */
#include "level/workers/kinds/custom/CustomWorkerHungryInstaller.h"

#include "level/workers/kinds/custom/CustomWorkerHungryController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void CustomWorkerHungryInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    DinosaurHungryInstaller::DescribeFields(fields);
    fields.Field("NeedFeed", NeedFeed);
}

void CustomWorkerHungryInstaller::BindWorkerController() {
    auto& c = Container();
    c.Bind<bool>().WithId("HideOnExit").FromInstance(HideOnExit).WhenInjectedInto<CustomWorkerHungryController>();
    // Two bools go into the same constructor, so only the ids tell them apart; they must match the
    // ids in the controller's Inject list.
    c.Bind<bool>().WithId("NeedFeed").FromInstance(NeedFeed).WhenInjectedInto<CustomWorkerHungryController>();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<CustomWorkerHungryController>();
    c.BindInterfacesAndSelfTo<CustomWorkerHungryController, WorkerController, IWorkerController,
                              platform::di::IInitializable, IWorkerTapProvider>()
        .AsSingle();
}

}  // namespace level
