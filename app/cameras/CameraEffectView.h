#pragma once
// The main camera's view: a CameraView that post-processes the camera's
// image with the registered image effects. The render step calls
// OnRenderImage (platform::render::CameraRenderer): with no effect running,
// the image is copied unchanged; otherwise each running effect (active and
// enabled), in order of registration, renders from the camera image into the
// output. Effects are held weakly; one destroyed without unregistering is
// skipped.

#include "app/cameras/CameraView.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/render/IRenderImageHandler.h"

#include <vector>

namespace app {

class ImageEffectBase;

class CameraEffectView : public CameraView, public platform::render::IRenderImageHandler {
public:
    // Adding one twice keeps one entry.
    void AddEffect(ImageEffectBase* effect);
    void RemoveEffect(ImageEffectBase* effect);
    std::vector<ImageEffectBase*> effects() const;

    void OnRenderImage(const platform::render::RenderImage& source,
                       platform::render::RenderImage& destination) override;

private:
    std::vector<platform::engine::ObjectRef<ImageEffectBase>> _imageEffectBases;
};

}  // namespace app
