/*
 * Reads INI text from a file, stream or string into named sections and writes them back. A load
 * goes from path to stream to DecodeText, which yields UTF-8, and then to LoadText, which fills
 * the section map line by line. Both the path form of Save and GetContents go through the stream
 * form. Sections are held by unique_ptr, so a pointer to one survives the adding of others and
 * ends when that section is replaced or removed.
 */
#include "app/config/IniFile.h"

#include "app/config/CaseInsensitiveStringComparer.h"
#include "app/config/IniText.h"

#include <unicode/utf8.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr UChar32 kReplacement = 0xFFFD;

// Surrogates and values outside 0 to 0x10FFFF become U+FFFD first, because U8_APPEND_UNSAFE does
// not check its input.
void AppendUtf8(std::string& out, UChar32 c) {
    if (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    char buffer[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, c);
    out.append(buffer, static_cast<std::size_t>(length));
}

// Joins surrogate pairs and hands other units to AppendUtf8, so a lone surrogate comes out as
// U+FFFD. A high surrogate without its low one uses up only its own two bytes. An odd byte at the
// end also becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step
                // below passes the low half.
                AppendUtf8(out, static_cast<UChar32>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, static_cast<UChar32>(u));
    }
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        std::uint32_t c = 0;
        for (int k = 0; k < 4; ++k) {
            // Takes the most significant byte first in either order: little-endian 41 00 00 00 is
            // read from index 3 down to 0 and gives 0x41.
            const auto byte = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(bigEndian ? k : 3 - k)]);
            c = c << 8 | byte;
        }
        AppendUtf8(out, c > 0x10FFFF ? kReplacement : static_cast<UChar32>(c));
    }
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

// The text of a stream's bytes: by its byte-order mark, else as UTF-8 (bytes
// kept as they are).
std::string DecodeText(const std::string& bytes) {
    const std::string_view b = bytes;
    auto starts = [&](std::string_view mark) { return b.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return std::string(b.substr(3));
    // Must come before the UTF-16 test for FF FE, which is also how this mark starts. The sv
    // suffix keeps the zero bytes in the length; a plain C string would end after two bytes.
    if (starts("\xFF\xFE\x00\x00"sv)) return FromUtf32(b.substr(4), false);
    if (starts("\x00\x00\xFE\xFF"sv)) return FromUtf32(b.substr(4), true);
    if (starts("\xFF\xFE"sv)) return FromUtf16(b.substr(2), false);
    if (starts("\xFE\xFF"sv)) return FromUtf16(b.substr(2), true);
    return bytes;
}

[[noreturn]] void Fail(const char* what, const fs::path& file, std::errc code) {
    throw fs::filesystem_error(std::string("IniFile: ") + what, file, std::make_error_code(code));
}

[[noreturn]] void FailWithErrno(const char* what, const fs::path& file) {
    // A stream may fail without setting errno, and code 0 would read as success, so EIO is used
    // then. Callers clear errno beforehand so that an old value is not reported.
    const int error = errno != 0 ? errno : EIO;
    throw fs::filesystem_error(std::string("IniFile: ") + what, file, std::error_code(error, std::generic_category()));
}

}  // namespace

const StringComparerPtr& IniFile::DefaultComparer() {
    static const StringComparerPtr comparer = std::make_shared<const CaseInsensitiveStringComparer>();
    return comparer;
}

IniFile::IniFile() : IniFile(DefaultComparer()) {}

// A null comparer is replaced by the default, since the map calls through it to hash and compare
// names.
IniFile::IniFile(StringComparerPtr comparer)
    : _sections(comparer != nullptr ? std::move(comparer) : DefaultComparer()) {}

void IniFile::Load(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) Fail("cannot open the file", file, std::errc::no_such_file_or_directory);
    // On some platforms a directory can be opened as a stream, so it is ruled out beforehand.
    if (fs::is_directory(file, error)) Fail("cannot read the file", file, std::errc::is_a_directory);
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) FailWithErrno("cannot open the file", file);
    Load(in);
    if (in.bad()) FailWithErrno("cannot read the file", file);
}

void IniFile::Load(std::istream& stream) {
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    LoadText(DecodeText(bytes));
}

void IniFile::LoadText(std::string_view text) {
    // The section that receives keys, null until the first header. It points at the object behind
    // the unique_ptr, so growth of the map's vector does not move it.
    IniSection* current = nullptr;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", position);
        const std::string_view line = text.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
        if (end == std::string_view::npos) {
            position = text.size();
        } else {
            position = end + 1;
            if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
        }

        const std::string_view content = ini_text::TrimStart(line);
        if (content.empty()) continue;
        if (content.front() == '[') {
            const std::size_t close = content.find(']');
            if (close == std::string_view::npos) continue;
            const std::string_view name = ini_text::Trim(content.substr(1, close - 1));
            // A repeated header drops the keys already held under that name, also those of an
            // earlier load, and frees the old section, so pointers to it end here. The map keeps
            // its place and spelling.
            current = _sections.Set(name, std::make_unique<IniSection>(StringComparer())).get();
            continue;
        }
        if (content.front() == ';' || current == nullptr) continue;
        // Searches the untrimmed line: " =v" has its "=" at index 1 and stores the empty key,
        // while "=v" has it at 0 and is skipped. "  a = b" has it at 4 and gives key "a" with
        // value " b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        current->Set(ini_text::Trim(line.substr(0, equals)), IniValue(std::string(line.substr(equals + 1))));
    }
}

void IniFile::Save(const fs::path& file, FileMode mode) const {
    std::error_code error;
    const bool exists = fs::exists(file, error);
    std::ios::openmode flags = std::ios::binary | std::ios::out;
    switch (mode) {
        case FileMode::CreateNew:
            if (exists) Fail("the file already exists", file, std::errc::file_exists);
            flags |= std::ios::trunc;
            break;
        case FileMode::Create: flags |= std::ios::trunc; break;
        case FileMode::Open:
            if (!exists) Fail("cannot open the file", file, std::errc::no_such_file_or_directory);
            // Together with out, this keeps the existing bytes and writes from the start, so the
            // tail of a longer old text stays in place.
            flags |= std::ios::in;
            break;
        case FileMode::OpenOrCreate:
            if (!exists) {
                // Opening with in and out does not create a file, so an empty one is made first.
                errno = 0;
                if (!std::ofstream(file, std::ios::binary)) FailWithErrno("cannot create the file", file);
            }
            flags |= std::ios::in;
            break;
        case FileMode::Truncate:
            if (!exists) Fail("cannot open the file", file, std::errc::no_such_file_or_directory);
            flags |= std::ios::trunc;
            break;
        case FileMode::Append: flags |= std::ios::app; break;
        default: Fail("unknown file mode", file, std::errc::invalid_argument);
    }
    errno = 0;
    std::fstream out(file, flags);
    if (!out) FailWithErrno("cannot open the file for writing", file);
    Save(out);
    // Pushes buffered bytes out before the check, so that a failed write shows in the stream
    // state.
    out.flush();
    if (!out) FailWithErrno("cannot write the file", file);
}

void IniFile::Save(std::ostream& stream) const {
    for (const auto& [name, section] : _sections.Entries()) {
        if (section->Count() == 0 && !SaveEmptySections) continue;
        stream << '[' << ini_text::Trim(name) << "]\n";
        for (const auto& [key, value] : *section) {
            // "=v" would be skipped when read; " =v" reads as the empty key again.
            stream << (key.empty() ? " " : key) << '=';
            // A value without text and one with empty text both give "key=", so both come back as
            // empty text.
            if (value.Value) stream << *value.Value;
            stream << '\n';
        }
        stream << '\n';
    }
}

std::string IniFile::GetContents() const {
    std::ostringstream text;
    Save(text);
    return std::move(text).str();
}

IniSection& IniFile::operator[](std::string_view name) {
    return *_sections.TryAdd(name, std::make_unique<IniSection>(StringComparer())).first->get();
}

// Rebuilds the section key by key under the document's comparer. Keys that were distinct before
// may now match, such as "A" and "a" under the default one, and then core::ArgumentException is
// thrown.
std::unique_ptr<IniSection> IniFile::Adopt(const IniSection& section) const {
    return std::make_unique<IniSection>(section, StringComparer());
}

// Adopt finishes before the map is touched, so if it throws, the document is unchanged.
void IniFile::Set(std::string_view name, const IniSection& section) { _sections.Set(name, Adopt(section)); }

IniSection& IniFile::Add(std::string_view name) {
    return *_sections.Add(name, std::make_unique<IniSection>(StringComparer()));
}

IniSection& IniFile::Add(std::string_view name, const IniSection& section) { return *_sections.Add(name, Adopt(section)); }

IniSection& IniFile::Add(std::string_view name, const std::map<std::string, IniValue>& values) {
    return *_sections.Add(name, std::make_unique<IniSection>(values, StringComparer()));
}

// Find gives the address of the map's unique_ptr, which can move as the map grows, so the section
// it owns is returned instead.
IniSection* IniFile::TryGetSection(std::string_view name) {
    auto* section = _sections.Find(name);
    return section != nullptr ? section->get() : nullptr;
}

const IniSection* IniFile::TryGetSection(std::string_view name) const {
    const auto* section = _sections.Find(name);
    return section != nullptr ? section->get() : nullptr;
}

std::vector<std::string> IniFile::Keys() const {
    std::vector<std::string> names;
    names.reserve(Count());
    for (const auto& entry : Entries()) names.push_back(entry.first);
    return names;
}

std::vector<const IniSection*> IniFile::Values() const {
    std::vector<const IniSection*> sections;
    sections.reserve(Count());
    for (const auto& entry : Entries()) sections.push_back(entry.second.get());
    return sections;
}

}  // namespace app
