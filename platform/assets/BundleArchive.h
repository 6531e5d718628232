#pragma once
// The bytes of one bundle: its files, each a relative path and its bytes.
// Layout: "GBNDL001", a 32-bit count, then per file a 32-bit name length,
// the name, a 64-bit size and the bytes (numbers little-endian). Reading
// checks every length against what is left and every name (relative, no
// empty or ".." part, no backslash, no NUL, no name twice), so a damaged or
// hostile bundle throws IntegrityException instead of reaching outside its
// folder.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::assets {

struct BundleFile {
    std::string Path;
    std::string Bytes;
};

std::string WriteBundleArchive(const std::vector<BundleFile>& files);
std::vector<BundleFile> ReadBundleArchive(std::string_view bytes);
// Relative, not empty, no "." or ".." part, no empty part, no backslash or NUL.
bool IsSafeRelativePath(std::string_view path);
// A single name that can be a folder of the cache: IsSafeRelativePath without "/".
bool IsPlainName(std::string_view name);

}  // namespace platform::assets
