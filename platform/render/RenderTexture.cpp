/*
 * Creates render textures held as data and frees their pictures. Construction validates first and
 * names last, and both ways of releasing end in Release, which drops the picture but leaves size,
 * format and name readable.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/detail/TextureSerial.h"

#include <stdexcept>

namespace platform::render {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : _width(width), _height(height), _depth(depth), _format(format) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("a render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " pixels: both sides must be at least 1");
    }
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
        throw std::invalid_argument("a render texture depth of " + std::to_string(depth) +
                                    " bits: it must be 0, 16, 24 or 32");
    }
    // The serial is taken only after both checks pass, so a rejected size or depth uses up no
    // number.
    _name = "TempBuffer " + std::to_string(detail::NextTextureSerial()) + " " + std::to_string(width) + "x" +
            std::to_string(height);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    // Each call makes a new texture; released ones are not handed out again.
    return std::make_shared<RenderTexture>(width, height, depth, format);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture != nullptr) texture->Release();
}

void RenderTexture::Release() {
    _created = false;
    _image = {};
}

}  // namespace platform::render
