/*
 * Decodes JPEG in two layers. ReadJpeg drives libjpeg and reports through a ReadResult, because a
 * C long jump and C++ exceptions must not mix in its frame; DecodeJpeg owns the buffers, turns
 * that result into an ImageDecodeError or widens RGB to RGBA. ErrorManager links the two:
 * libjpeg's callbacks write the message and the truncation flag there, and DecodeJpeg reads the
 * message after a failure.
 */
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include <cstdint>
#include <vector>

#include "platform/image/ImageDecoder.h"
#include "platform/image/detail/ImageLimits.h"

namespace platform::image {
namespace {

// libjpeg's fatal errors must not return, so they long-jump back into
// ReadJpeg, whose frame holds no objects with destructors. A premature end of
// data is only a warning to libjpeg (it pads the image with grey); it counts
// as damage here.
struct ErrorManager {
    // Must stay the first member: libjpeg hands the callbacks a pointer to this base, and they
    // cast it back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool truncated;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnFatal(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    // The text is formatted before the jump, while the libjpeg object that holds the error's
    // parameters is still alive.
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    // A negative level marks a warning; trace messages have levels from 0 up and are ignored.
    if (level < 0 && errors->base.msg_code == JWRN_JPEG_EOF) errors->truncated = true;
}

// Replaces libjpeg's default handler, which prints to stderr.
void Quiet(j_common_ptr) {}

enum class ReadResult { Ok, Failed, BadSize, Truncated };

ReadResult ReadJpeg(const unsigned char* data, unsigned long size, ErrorManager& errors, std::vector<std::uint8_t>& rgb,
                    int& width, int& height, int maxSide) {
    jpeg_decompress_struct info;
    // Fills the whole base with default handlers, so the replacements below have to come after it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnFatal;
    errors.base.emit_message = OnMessage;
    errors.base.output_message = Quiet;
    errors.truncated = false;
    errors.message[0] = '\0';
    // Set before the first libjpeg call that can fail. Returns 0 now and 1 when OnFatal jumps
    // back, so this branch is the shared cleanup for fatal errors.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return ReadResult::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Goes after jpeg_read_header, which sets the default output colour space, and before the
    // start of decompression, which uses it. Greyscale files thus also arrive as three channels.
    info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    // The size is only reported here, since throwing has to wait until the decompressor is
    // destroyed. No pixel memory has been requested yet.
    if (width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide || width > maxSide ||
        height > maxSide) {
        jpeg_destroy_decompress(&info);
        return ReadResult::BadSize;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return ReadResult::Failed;
    }
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    // jpeg_read_scanlines advances output_scanline itself. For a picture 10 wide, scanline 2 is
    // written from byte 2 * 10 * 3 = 60.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Read after jpeg_finish_decompress, which may still consume input and raise the end-of-data
    // warning.
    return errors.truncated ? ReadResult::Truncated : ReadResult::Ok;
}

}  // namespace

Texture2D DecodeJpeg(std::string_view bytes, int maxSide) {
    if (bytes.empty()) throw ImageDecodeError("JPEG data is empty");
    ErrorManager errors;
    std::vector<std::uint8_t> rgb;
    int width = 0;
    int height = 0;
    const ReadResult result = ReadJpeg(reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<unsigned long>(bytes.size()), errors, rgb, width, height, maxSide);
    switch (result) {
        case ReadResult::Ok: break;
        case ReadResult::Failed: throw ImageDecodeError(std::string("JPEG data is damaged: ") + errors.message);
        // CheckSize applies the same limits to the same numbers, so it throws here and the break
        // is not reached.
        case ReadResult::BadSize: detail::CheckSize("JPEG", width, height, maxSide); break;
        case ReadResult::Truncated: throw ImageDecodeError("JPEG data is damaged: it ends early");
    }
    Texture2D texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
        texture.pixels[i * 4] = rgb[i * 3];
        texture.pixels[i * 4 + 1] = rgb[i * 3 + 1];
        texture.pixels[i * 4 + 2] = rgb[i * 3 + 2];
        texture.pixels[i * 4 + 3] = 255;
    }
    return texture;
}

}  // namespace platform::image
