/*
 * Packs a list of files into one byte string and unpacks it again. The reader moves a cursor
 * forward through the bytes and checks each length against what is left before touching the data,
 * so damaged input ends in an exception. Both directions apply the same path rule, but only
 * reading looks for repeated names, so callers of the writer must pass distinct paths.
 */
#include "platform/assets/BundleArchive.h"

#include "platform/assets/AssetErrors.h"

#include <cstdint>
#include <set>

namespace platform::assets {

namespace {

constexpr std::string_view kMagic = "GBNDL001";

// Lowest byte first: 300 in four bytes is written as 2c 01 00 00.
void PutNumber(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : _bytes(bytes) {}
    std::uint64_t Number(int bytes) {
        Need(static_cast<std::uint64_t>(bytes));
        std::uint64_t value = 0;
        // The step through unsigned char is needed because char may be signed; a byte such as 0xff
        // would otherwise widen with all its upper bits set and spoil the value.
        for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(_bytes[_at + i])) << (8 * i);
        _at += static_cast<std::size_t>(bytes);
        return value;
    }
    // Returns a view into the caller's bytes, not a copy, so it is valid only as long as they are.
    std::string_view Take(std::uint64_t count) {
        Need(count);
        std::string_view part = _bytes.substr(_at, static_cast<std::size_t>(count));
        _at += static_cast<std::size_t>(count);
        return part;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    void Need(std::uint64_t count) const {
        // _at never passes the size, so the subtraction cannot wrap, whereas adding a huge 64-bit
        // count to _at could.
        if (count > _bytes.size() - _at) throw IntegrityException("bundle archive is cut short");
    }
    std::string_view _bytes;
    std::size_t _at = 0;
};

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    // The bound is <= so that a trailing slash gets one more round: for "a/" start reaches 2, the
    // size, and the empty last part is refused.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IsPlainName(std::string_view name) {
    return IsSafeRelativePath(name) && name.find('/') == std::string_view::npos;
}

std::string WriteBundleArchive(const std::vector<BundleFile>& files) {
    std::string out(kMagic);
    PutNumber(out, files.size(), 4);
    for (const BundleFile& file : files) {
        if (!IsSafeRelativePath(file.Path)) throw IntegrityException("bundle file name is not a safe relative path: \"" + file.Path + "\"");
        PutNumber(out, file.Path.size(), 4);
        out += file.Path;
        PutNumber(out, file.Bytes.size(), 8);
        out += file.Bytes;
    }
    return out;
}

std::vector<BundleFile> ReadBundleArchive(std::string_view bytes) {
    ArchiveReader reader(bytes);
    if (reader.Take(kMagic.size()) != kMagic) throw IntegrityException("not a bundle archive");
    const std::uint64_t count = reader.Number(4);
    std::vector<BundleFile> files;
    std::set<std::string, std::less<>> names;
    // Nothing is reserved from count, so a false huge count simply fails at the first read past
    // the end.
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string_view name = reader.Take(reader.Number(4));
        if (!IsSafeRelativePath(name)) throw IntegrityException("bundle file name is not a safe relative path: \"" + std::string(name) + "\"");
        if (!names.emplace(name).second) throw IntegrityException("bundle holds \"" + std::string(name) + "\" twice");
        const std::string_view data = reader.Take(reader.Number(8));
        files.push_back({std::string(name), std::string(data)});
    }
    if (!reader.AtEnd()) throw IntegrityException("bundle archive has bytes after its last file");
    return files;
}

}  // namespace platform::assets
