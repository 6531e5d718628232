#pragma once
// Secrets (passwords, access tokens) by name, kept apart from the profile in
// their own SQLite file inside a folder of their own, e.g. the data folder's
// "credentials/". The folder is held at mode 0700 and the file at 0600, so
// only the user can read them (the journal SQLite writes beside the file
// takes the file's mode and lives in the same folder). Deleted secrets are
// overwritten in the file. Every call commits at once.
// Secrets never appear in a message or a log line; names may.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

namespace detail {
class SqliteDatabase;
class SqliteStatement;
}  // namespace detail

class CredentialStore {
public:
    static constexpr std::string_view DefaultFolderName = "credentials";
    static constexpr std::string_view FileName = "credentials.sqlite";

    // Creates the folder and the file when missing and narrows their modes
    // when wider. Throws StorageError naming the folder.
    explicit CredentialStore(const std::filesystem::path& folder);
    // The same, but a file that is no readable database is first moved aside
    // in its folder (SetAsideDamagedStore, logged in one line naming the kept
    // file) and a fresh store is made. Other failures throw as above.
    static std::unique_ptr<CredentialStore> OpenOrStartFresh(const std::filesystem::path& folder);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    // Stores or replaces. An empty name is refused.
    void Put(std::string_view name, std::string_view secret);
    std::optional<std::string> Get(std::string_view name) const;
    // Removing a name that is not there does nothing.
    void Delete(std::string_view name);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::unique_ptr<detail::SqliteDatabase> _db;
    std::unique_ptr<detail::SqliteStatement> _put;
    std::unique_ptr<detail::SqliteStatement> _get;
    std::unique_ptr<detail::SqliteStatement> _delete;
};

}  // namespace platform::storage
