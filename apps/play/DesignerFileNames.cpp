#include "apps/play/DesignerFileNames.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace apps::play {

void DesignerFileNames::Add(const std::filesystem::path& copy, const std::filesystem::path& contentRoot,
                            std::string given) {
    const std::string relative = copy.lexically_relative(contentRoot).generic_string();
    // The copy as error lines name it: its path, its name from the content
    // folder's own name on, and its name under content/. A name that is the
    // designer's own already is left.
    for (std::string name : {copy.string(), contentRoot.filename().generic_string() + "/" + relative, relative}) {
        if (name.empty() || name == given) continue;
        _names.emplace_back(std::move(name), given);
    }
    std::stable_sort(_names.begin(), _names.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::string DesignerFileNames::Apply(std::string text) const {
    if (_names.empty()) return text;
    // A file read from the bundle cache is named by its path inside the
    // bundle, which is its name under content/.
    static const std::regex kCachedVersion(R"([^\s"']*/bundles/[A-Za-z0-9_.-]+/[0-9a-f]{64}/)");
    text = std::regex_replace(text, kCachedVersion, "");
    // One pass from the left, the longest name first at each place: a
    // replaced name is never looked into again.
    std::string named;
    named.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [copy, given] : _names) {
            if (text.compare(at, copy.size(), copy) != 0) continue;
            named += given;
            at += copy.size();
            replaced = true;
            break;
        }
        if (!replaced) named += text[at++];
    }
    return named;
}

void DesignerFileNamesLog::LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) {
    if (_next) _next->LogFormat(type, context, _names->Apply(std::string(message)));
}

void DesignerFileNamesLog::LogException(const std::exception& exception, std::string_view context) {
    if (!_next) return;
    const std::string what = exception.what();
    const std::string named = _names->Apply(what);
    if (named == what) {
        _next->LogException(exception, context);
    } else {
        _next->LogException(std::runtime_error(named), context);
    }
}

}  // namespace apps::play
