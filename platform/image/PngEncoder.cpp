/*
 * Writes a texture as a PNG held in memory. libpng pulls the pixels through a table of row
 * pointers and pushes its output through AppendBytes into a string, which is returned once the end
 * of the file is written. Errors inside libpng long-jump back to EncodeToPNG, which frees the
 * write structures and throws.
 */
#include "platform/image/ImageEncoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace platform::image {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), length);
}

// Needed although it does nothing: given a null flush function, libpng falls back to its stdio
// one, which would treat the string as a FILE.
void FlushNothing(png_structp) {}

}  // namespace

// zlib's fastest level with the "sub" filter: a 1024 x 1024 picture is
// written in a few tens of milliseconds, at a size close to the default's
// for drawn art.
std::string EncodeToPNG(const Texture2D& texture) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4) {
        throw ImageEncodeError("cannot encode an empty or inconsistent texture as PNG");
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) throw ImageEncodeError("PNG encoding failed");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw ImageEncodeError("PNG encoding failed");
    }
    // Both objects are built before setjmp, so a long jump passes over no constructor and the
    // throw below destroys them normally.
    std::string bytes;
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(texture.height));
    for (int y = 0; y < texture.height; ++y) {
        // Points into the texture without copying, so the texture must outlive the write calls. At
        // width 3, row 2 starts at byte 2 * 3 * 4 = 24.
        rows[static_cast<std::size_t>(y)] = texture.pixels.data() + static_cast<std::size_t>(y) * texture.width * 4;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw ImageEncodeError("PNG encoding failed");
    }
    png_set_write_fn(png, &bytes, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(texture.width), static_cast<png_uint_32>(texture.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    // The cast only satisfies libpng's older signature; the rows are read, not changed.
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(rows.size()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace platform::image
