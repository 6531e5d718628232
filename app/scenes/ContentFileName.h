#pragma once
// The name a designer knows a content file by: its path under the content
// root, e.g. "packs/levels/Level0Settings.json", whatever copy or cache it
// was read from. A file outside the content root is named from its "packs"
// folder on when it has one (a pack cache), else by its file name. Error
// lines about designer data name files this way, never by a machine's path.

#include <filesystem>
#include <string>

namespace app {

// Relative to the current Host's content folder (none: as if outside it).
std::string ContentFileName(const std::filesystem::path& file);
// Relative to `contentRoot`.
std::string ContentFileName(const std::filesystem::path& file, const std::filesystem::path& contentRoot);

}  // namespace app
