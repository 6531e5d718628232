#pragma once
// A render texture as data: a size, a depth buffer, a colour format, a wrap
// mode, and the picture last drawn into it (a camera that targets it,
// CameraTarget.h). Its name ("TempBuffer 3 240x135") is unique in its Host,
// so materials name it like any texture (SetTexture("_MaskTex", mask->name())).
//
// Protocol: GetTemporary makes one; ReleaseTemporary (or Release) frees it:
// from then on isCreated() is false and a camera that still targets it draws
// nothing into it. Releasing twice, or nullptr, does nothing.

#include "platform/render/RenderImage.h"

#include <memory>
#include <string>

namespace platform::render {

enum class RenderTextureFormat : int { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, ARGB4444 = 5, Default = 7 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class RenderTexture {
public:
    // std::invalid_argument for a width or height below 1 or a depth other than 0, 16, 24 or 32.
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    int width() const { return _width; }
    int height() const { return _height; }
    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }
    const std::string& name() const { return _name; }
    bool isCreated() const { return _created; }
    void Release();

    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    // What was drawn into it last (empty until then).
    const RenderImage& image() const { return _image; }
    void SetImage(RenderImage image) { _image = std::move(image); }

private:
    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    std::string _name;
    bool _created = true;
    TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
    RenderImage _image;
};

}  // namespace platform::render
