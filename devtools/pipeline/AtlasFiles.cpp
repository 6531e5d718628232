/*
 * Encodes every page to PNG, then writes a JSON list that ties sprite names to page numbers and
 * rectangles. A single helper does all the file writing and turns a failure into an exception,
 * which stops the run at that file.
 */
#include "devtools/pipeline/AtlasFiles.h"

#include "platform/image/ImageEncoder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace devtools {

namespace {

void WriteAtlasBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write do nothing and leaves the stream failed, so this one check
    // covers both.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::vector<std::filesystem::path> WriteAtlasFiles(const CustomTexturePacker::PackResult& result,
                                                   const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> written;
    nlohmann::json pages = nlohmann::json::array();
    for (std::size_t i = 0; i < result.Pages.size(); ++i) {
        const std::string file = name + "_" + std::to_string(i) + ".png";
        WriteAtlasBytes(folder / file, platform::image::EncodeToPNG(result.Pages[i]));
        // Page names are stored in page order, so a sprite's page number indexes this array: for
        // "ui", page 1 is "ui_1.png".
        pages.push_back(file);
        written.push_back(folder / file);
    }
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& sprite : result.Sprites) {
        // Sprites are keyed by name, so of two with the same name the later one wins.
        sprites[sprite.Name] = {{"page", sprite.PageIndex},
                                {"x", sprite.SourceRect.x},
                                {"y", sprite.SourceRect.y},
                                {"width", sprite.SourceRect.width},
                                {"height", sprite.SourceRect.height},
                                {"pivot", {sprite.Pivot.x, sprite.Pivot.y}}};
    }
    const std::filesystem::path list = folder / (name + ".spriteatlas");
    // The list is written last, so it is not replaced when writing a page fails.
    WriteAtlasBytes(list, nlohmann::json{{"pages", pages}, {"sprites", sprites}}.dump(2) + "\n");
    written.push_back(list);
    return written;
}

}  // namespace devtools
