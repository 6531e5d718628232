#pragma once
// The platform's protected credential store as a profile's secret storage.
// The store must outlive this object.

#include "platform/storage/CredentialStore.h"
#include "save/ICredentialStorage.h"

namespace save {

class PlatformCredentialStorage final : public ICredentialStorage {
public:
    explicit PlatformCredentialStorage(platform::storage::CredentialStore& store) : _store(store) {}

    void Put(std::string_view name, std::string_view secret) override { _store.Put(name, secret); }
    std::optional<std::string> Get(std::string_view name) const override { return _store.Get(name); }
    void Delete(std::string_view name) override { _store.Delete(name); }

private:
    platform::storage::CredentialStore& _store;
};

}  // namespace save
