#pragma once
// Implemented by behaviours on a camera's object that post-process its
// image: the render step hands each active, enabled handler, in component
// order, the image so far and an output to fill (CameraRenderer.h). A
// handler that writes nothing to the output leaves it empty.

#include "platform/render/RenderImage.h"

namespace platform::render {

class IRenderImageHandler {
public:
    virtual ~IRenderImageHandler() = default;
    virtual void OnRenderImage(const RenderImage& source, RenderImage& destination) = 0;

protected:
    IRenderImageHandler() = default;
    IRenderImageHandler(const IRenderImageHandler&) = default;
    IRenderImageHandler& operator=(const IRenderImageHandler&) = default;
};

}  // namespace platform::render
