#pragma once
// The base of every profile: typed reads and writes over the container's text
// map `Data`.
//
// Key repair: a key holding '.' is used with every '.' replaced by '_'. Get
// repairs silently; Set logs the Error line "[Save] SET: Key [key] contains
// '.', rename it. Force replace [`.` -> `_`]" first. Has uses the key as
// given. A read whose text holds another type gives the caller's default;
// other decoding failures (DecodeException) reach the caller.

#include "save/NumberCulture.h"
#include "save/TextKeyValueStorage.h"

#include <string>
#include <string_view>

namespace save {

class SaveStorageTextBackend {
public:
    SaveStorageTextBackend() = default;
    explicit SaveStorageTextBackend(NumberCulture culture) : Data(std::move(culture)) {}
    virtual ~SaveStorageTextBackend() = default;

    TextKeyValueStorage Data;

    virtual bool Has(std::string_view key) const { return Data.Exists(key); }

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        std::string repaired;
        return Data.Get<T>(RepairKey(key, repaired, false), std::move(defaultValue));
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        std::string repaired;
        Data.Set(RepairKey(key, repaired, true), value);
    }

    // Replaces the whole map by the JSON text's members.
    virtual void LoadFromJSON(std::string_view json) { Data.LoadJSON(json); }

protected:
    // `key`, or `buffer` holding it with '_' for every '.' (logged for a write).
    static std::string_view RepairKey(std::string_view key, std::string& buffer, bool forWrite);
};

}  // namespace save
