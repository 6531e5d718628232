#pragma once
// The designer's own files for the copies the level road plays: a level file
// given to the play program is copied into the road's content, and error
// lines about the copy (by its path, or by its name under content/) name the
// file the designer gave instead. DesignerFileNamesLog does the same for the
// game's log on its way to the handler it replaced. Main thread only: the
// names are all set before the road boots.

#include "platform/log/Debug.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace apps::play {

class DesignerFileNames {
public:
    // `copy`: the copy's path; `contentRoot`: the road's content folder;
    // `given`: the file as the designer named it.
    void Add(const std::filesystem::path& copy, const std::filesystem::path& contentRoot, std::string given);
    // `text` with every name of a copy replaced by the designer's file.
    std::string Apply(std::string text) const;

private:
    // Longest names first, so that a path is not cut into by its own tail.
    std::vector<std::pair<std::string, std::string>> _names;
};

class DesignerFileNamesLog final : public platform::log::ILogHandler {
public:
    DesignerFileNamesLog(std::shared_ptr<const DesignerFileNames> names,
                         std::shared_ptr<platform::log::ILogHandler> next)
        : _names(std::move(names)), _next(std::move(next)) {}

    void LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) override;
    void LogException(const std::exception& exception, std::string_view context) override;

private:
    std::shared_ptr<const DesignerFileNames> _names;
    std::shared_ptr<platform::log::ILogHandler> _next;
};

}  // namespace apps::play
