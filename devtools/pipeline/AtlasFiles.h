#pragma once
// Writes a packed atlas to a folder: one PNG per page ("<name>_<page>.png")
// and "<name>.spriteatlas", the sprite list as JSON
// ({"pages": [file...], "sprites": {name: {"page", "x", "y", "width",
// "height", "pivot": [x, y]}}}). Existing files of those names are replaced.

#include "devtools/pipeline/CustomTexturePacker.h"

#include <filesystem>
#include <string>
#include <vector>

namespace devtools {

// The files written, pages first.
std::vector<std::filesystem::path> WriteAtlasFiles(const CustomTexturePacker::PackResult& result,
                                                   const std::filesystem::path& folder, const std::string& name);

}  // namespace devtools
