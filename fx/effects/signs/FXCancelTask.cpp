/*
 * Readies a pooled sign for its next use: Construct finds the child image, and Reinitialize undoes
 * what an earlier fade left on it.
 */
#include "fx/effects/signs/FXCancelTask.h"

#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Image.h"

namespace fx {

void FXCancelTask::Construct() { Image = GetComponentInChildren<platform::ui::Image>(true); }

void FXCancelTask::Reinitialize(level::IWorker* worker) {
    if (platform::ui::Image* image = Image.Get()) {
        // A tween still running on the image would go on changing the alpha set below.
        platform::tween::Kill(*image);
        platform::engine::Color color = image->color();
        color.a = 1.0f;
        image->SetColor(color);
    }
    // The place is read once, so the sign does not follow a worker that walks on.
    if (worker != nullptr) transform().SetPosition(worker->GetGameObject().transform().position());
}

}  // namespace fx
