#pragma once
// One downloadable picture of a custom sale. The art id names the picture on
// the content server; on the device it lives in the sales' art folder under
// a file name made from a digest of the id (ArtFileName), so no id can reach
// another file. CustomArtBase64 records that the picture was stored; the
// path is always made again from the id, never read back.

#include "platform/image/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>

namespace meta {

struct SaleCustomArt {
    std::string CustomArtBase64;
    std::string CustomArtId;
    std::shared_ptr<platform::image::Texture2D> CustomArtTexture2D;

    SaleCustomArt() = default;
    explicit SaleCustomArt(std::string id) : CustomArtId(std::move(id)) {}

    bool CustomArtIsWebp() const { return CustomArtId.ends_with(".webp"); }
    bool IsLoaded() const { return CustomArtTexture2D != nullptr; }
    // Neither empty nor "-": an id that names a picture at all.
    bool HasArtId() const { return !CustomArtId.empty() && CustomArtId != "-"; }

    // Letters, digits, ".", "_" and "-", ending in ".png" or ".webp", at most
    // 128 characters: the only ids that are fetched and stored.
    static bool IsAllowedArtId(std::string_view id);
    // The device file name of an allowed id: a hex digest plus its extension.
    static std::string ArtFileName(std::string_view id);
};

}  // namespace meta
