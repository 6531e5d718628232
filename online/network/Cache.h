#pragma once
// One entry of the cached-download list kept in the profile under "etags":
// the address as the caller gave it and the entity tag without its
// surrounding quotes. GetIOETag is the tag's file-name form ("W/" becomes
// "W+" in a weak tag).

#include <string>

namespace online {

struct Cache {
    Cache() = default;
    Cache(std::string url, std::string etag) : Url(std::move(url)), ETag(std::move(etag)) {}

    std::string GetIOETag() const { return GetIOETag(ETag); }
    static std::string GetIOETag(const std::string& etag);

    bool operator==(const Cache&) const = default;

    std::string Url;
    std::string ETag;
};

}  // namespace online
