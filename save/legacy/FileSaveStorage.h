#pragma once
// The legacy profile: a table of typed values keyed by save-key text, as an
// earlier release serialised it. The only instance ever made is the one that
// ReadLegacyProfile builds from an old container; the migration copies its
// table into a current profile (TextKeyValueStorage::LoadHashtable) and drops
// it. It keeps the by-key operations of a profile over its table; the change
// log and the JSON text do not exist for it and fail
// (core::NotImplementedException).
//
// Its typed accessors are not carried over: nothing reaches them, and the
// migration copies entries unchanged without matching them against accessor
// types. The key texts in which it differs from the current profile are
// below (GetFacebookLoginKey).

#include "core/runtime/Exceptions.h"
#include "save/legacy/Hashtable.h"

#include <optional>
#include <string>
#include <string_view>

namespace save {

class FileSaveStorage {
public:
    FileSaveStorage() = default;
    explicit FileSaveStorage(Hashtable data) : Data(std::move(data)) {}
    virtual ~FileSaveStorage() = default;

    bool Has(std::string_view key) const;

    // The value under the key when the table holds one of type T (a text,
    // bool, a number type, a nested object or array); the default otherwise.
    // A key stored with an empty value gives an empty text, not the default.
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const nrbf::Value* value = Find(key);
        if (!value) return defaultValue;
        if (const T* typed = std::get_if<T>(value)) return *typed;
        if constexpr (std::is_same_v<T, std::string>) {
            if (std::holds_alternative<nrbf::Null>(*value)) return std::string();
        }
        return defaultValue;
    }
    template <class T>
    void Set(std::string_view key, T value) {
        Store(key, nrbf::Value(std::move(value)));
    }
    void Remove(std::string_view key);

    const Hashtable& GetHashtable() const { return Data; }

    [[noreturn]] void GetChangelog() const;
    [[noreturn]] void FlushChangelog() const;
    [[noreturn]] void GetJson() const;

    // The social log-in record's key in the legacy profile ("fb_data" in the current one).
    std::string GetFacebookLoginKey() const { return "facebook_login"; }

private:
    const nrbf::Value* Find(std::string_view key) const;
    void Store(std::string_view key, nrbf::Value value);

    Hashtable Data;
};

// The class of every stored legacy profile.
class PrefsSaveStorage : public FileSaveStorage {
public:
    using FileSaveStorage::FileSaveStorage;
};

}  // namespace save
