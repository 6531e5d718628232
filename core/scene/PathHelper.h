#pragma once
// A path inside the app package's read-only data folder (the content folder):
// `path` joined to it by the platform's rules, so an absolute `path` stands
// for itself.

#include <string>
#include <string_view>

namespace core {

class PathHelper {
public:
    static std::string GetPath(std::string_view path);
};

}  // namespace core
