/*
 * Loads INI documents by name and answers lookups from them. A lookup goes from file to section to
 * value and reads nothing from disk, so LoadFile must have taken the name first.
 */
#include "app/config/ConfigurationManager.h"

#include "core/runtime/Exceptions.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"

#include <utility>

namespace app {

// The base is made absolute once, so a later change of working directory does not move it.
ConfigurationManager::ConfigurationManager(std::string basePath, std::vector<std::string> autoLoad)
    : _basePath(std::filesystem::absolute(std::filesystem::path(basePath)).lexically_normal()) {
    for (const std::string& name : autoLoad) LoadFile(name);
}

std::filesystem::path ConfigurationManager::Resolve(std::string_view name) const {
    if (name.empty()) throw core::ArgumentException("[ConfigurationManager] Empty configuration name");
    try {
        return platform::storage::DataFolder(_basePath, _basePath).ResolveAppData(std::string(name) + ".ini");
    } catch (const platform::storage::StorageError& error) {
        throw core::ArgumentException("[ConfigurationManager] Refused configuration name: " + std::string(error.what()));
    }
}

void ConfigurationManager::LoadFile(std::string_view name) {
    if (_files.contains(name)) return;
    const std::filesystem::path file = Resolve(name);
    IniFile document;
    document.Load(file);
    // The document is stored only after Load succeeds, so a failed name leaves no entry and can be
    // tried again. Map nodes stay in place, so references from GetFile survive later loads.
    _files.emplace(std::string(name), std::move(document));
}

IniFile& ConfigurationManager::GetFile(std::string_view name) {
    const auto it = _files.find(name);
    if (it == _files.end()) throw IniFileNotLoadedException();
    return it->second;
}

IniSection& ConfigurationManager::GetSection(std::string_view file, std::string_view section) {
    return GetFile(file)[section];
}

const IniValue& ConfigurationManager::GetValue(std::string_view file, std::string_view section, std::string_view key) {
    // Asking for a value in a missing section adds that section, as GetSection does.
    return GetSection(file, section)[key];
}

}  // namespace app
