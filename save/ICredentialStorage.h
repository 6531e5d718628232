#pragma once
// Where a profile keeps its secrets (the web-service password, the social
// network's access token): never in the profile's text map, which is saved in
// the clear and pushed to the cloud. The save manager gives each profile the
// platform's protected store (PlatformCredentialStorage) with a scope of its
// own; a profile without one keeps its secrets in memory only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace save {

class ICredentialStorage {
public:
    virtual ~ICredentialStorage() = default;
    virtual void Put(std::string_view name, std::string_view secret) = 0;
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    virtual void Delete(std::string_view name) = 0;
};

class MemoryCredentialStorage final : public ICredentialStorage {
public:
    void Put(std::string_view name, std::string_view secret) override { _secrets[std::string(name)] = secret; }
    std::optional<std::string> Get(std::string_view name) const override {
        auto it = _secrets.find(name);
        if (it == _secrets.end()) return std::nullopt;
        return it->second;
    }
    void Delete(std::string_view name) override {
        auto it = _secrets.find(name);
        if (it != _secrets.end()) _secrets.erase(it);
    }

private:
    std::map<std::string, std::string, std::less<>> _secrets;
};

}  // namespace save
