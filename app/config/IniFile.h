#pragma once
// An INI document: named sections of raw key values.
//
// Reading (Load, LoadText) takes the text line by line (lines end at "\n",
// "\r" or "\r\n") and never fails on a malformed line, it skips it:
// - blank lines are skipped;
// - "[name]..." (after leading blanks) opens a new, empty section named by the
//   trimmed text up to the first "]", replacing one of the same name (as the
//   comparer sees it), and makes it current; text after the "]" is ignored; a
//   "[" line without "]" is skipped and the current section stays;
// - a line whose first non-blank character is ";" is a comment ("#" is not);
// - lines before the first section are skipped;
// - "key=value": split at the first "=" of the line as read; a line without
//   "=", or with "=" as its very first character, is skipped. The key is
//   trimmed (it may be empty: "   =v"), the value is everything after the "="
//   unchanged (blanks, quotes, further "=" and ";" stay). A repeated key
//   replaces the earlier value.
// There are no escapes, continuation lines or end-of-line comments. Loading
// adds to what the document already holds.
//
// Writing (Save, GetContents) gives, per section in order of addition and
// skipping sections without keys unless SaveEmptySections: "[name]" with the
// trimmed name, one "key=value" line per key in order (nothing after "=" for
// a value without text; " =value" for the empty key, which reads back), then
// an empty line; lines end with "\n".
//
// The comparer is fixed at construction (DefaultComparer(): case
// insensitive). Sections stored in the document always use it: a section
// given with another comparer is copied with the document's.

#include "app/config/IStringComparer.h"
#include "app/config/IniOrderedMap.h"
#include "app/config/IniSection.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class IniFile {
public:
    // How Save opens its file, as the platform's file modes do.
    enum class FileMode : int { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };

    // The shared CaseInsensitiveStringComparer.
    static const StringComparerPtr& DefaultComparer();

    IniFile();
    explicit IniFile(StringComparerPtr comparer);
    IniFile(IniFile&&) noexcept = default;
    IniFile& operator=(IniFile&&) noexcept = default;

    bool SaveEmptySections = false;
    const StringComparerPtr& StringComparer() const { return _sections.Comparer(); }

    // std::filesystem::filesystem_error when the file is missing
    // (no_such_file_or_directory) or cannot be read.
    void Load(const std::filesystem::path& file);
    // UTF-8, or the encoding its byte-order mark names (UTF-8, UTF-16 or
    // UTF-32, either byte order).
    void Load(std::istream& stream);
    // UTF-8 text held in memory.
    void LoadText(std::string_view text);

    // std::filesystem::filesystem_error when the mode's condition fails
    // (CreateNew: the file exists; Open, Truncate: it is missing) or the file
    // cannot be written.
    void Save(const std::filesystem::path& file, FileMode mode = FileMode::Create) const;
    // UTF-8, no byte-order mark.
    void Save(std::ostream& stream) const;
    std::string GetContents() const;

    // The section of that name; a missing one is created empty and added.
    IniSection& operator[](std::string_view name);
    // Stores a copy under the name, replacing any earlier section.
    void Set(std::string_view name, const IniSection& section);
    // core::ArgumentException when the name is present.
    IniSection& Add(std::string_view name);
    IniSection& Add(std::string_view name, const IniSection& section);
    IniSection& Add(std::string_view name, const std::map<std::string, IniValue>& values);

    bool ContainsSection(std::string_view name) const { return _sections.Find(name) != nullptr; }
    // nullptr when there is none; never creates.
    IniSection* TryGetSection(std::string_view name);
    const IniSection* TryGetSection(std::string_view name) const;
    bool Remove(std::string_view name) { return _sections.Remove(name); }
    void Clear() { _sections.Clear(); }
    std::size_t Count() const { return _sections.Size(); }
    std::vector<std::string> Keys() const;
    std::vector<const IniSection*> Values() const;

    // (name, section) pairs in order of addition.
    const auto& Entries() const { return _sections.Entries(); }
    auto begin() const { return Entries().begin(); }
    auto end() const { return Entries().end(); }

private:
    std::unique_ptr<IniSection> Adopt(const IniSection& section) const;

    IniOrderedMap<std::unique_ptr<IniSection>> _sections;
};

}  // namespace app
