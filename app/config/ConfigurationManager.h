#pragma once
// Named INI documents read from the configuration folder ("cfg" of the
// read-only app data by default).
//
// Protocol: the constructor loads each auto-load name in order; LoadFile(name)
// reads <base>/<name>.ini into a new document with the default comparer and
// keeps it for the manager's lifetime; a name already loaded is not read
// again. Names match exactly (letter case included). A name is resolved
// lexically inside the base folder: an empty or absolute name, a NUL byte or
// ".." parts that leave the folder are refused with core::ArgumentException,
// and nothing is read. A missing or unreadable file fails with
// std::filesystem::filesystem_error (during construction for the auto-load
// list). Main thread only.

#include "app/config/IniFile.h"
#include "app/config/IniFileNotLoadedException.h"
#include "platform/di/Inject.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ConfigurationManager {
public:
    using Inject = platform::di::Inject<std::string, std::vector<std::string>>;
    ConfigurationManager(std::string basePath, std::vector<std::string> autoLoad);
    ConfigurationManager(const ConfigurationManager&) = delete;
    ConfigurationManager& operator=(const ConfigurationManager&) = delete;

    void LoadFile(std::string_view name);
    // IniFileNotLoadedException when the name was not loaded.
    IniFile& GetFile(std::string_view name);
    // Through the document's section indexer: a missing section is added empty.
    IniSection& GetSection(std::string_view file, std::string_view section);
    // The section's value, or IniValue::Default.
    const IniValue& GetValue(std::string_view file, std::string_view section, std::string_view key);

    const std::filesystem::path& BasePath() const { return _basePath; }

private:
    std::filesystem::path Resolve(std::string_view name) const;

    std::filesystem::path _basePath;
    std::map<std::string, IniFile, std::less<>> _files;
};

}  // namespace app
