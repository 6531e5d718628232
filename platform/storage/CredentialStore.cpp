/*
 * Keeps named secrets in a SQLite database closed to other users by its file modes. The
 * constructor narrows the folder first, then the file, and only then lets SQLite open it; after
 * that it sets up the table and prepares the three statements that Put, Get and Delete reuse for
 * the life of the store. Each call binds its values, runs its statement and leaves it reset for
 * the next one. OpenOrStartFresh wraps the constructor and replaces a damaged file at most once.
 */
#include "platform/storage/CredentialStore.h"

#include "platform/log/Debug.h"
#include "platform/storage/DamagedStore.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/detail/Sqlite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::storage {

namespace {

[[noreturn]] void ThrowStoreError(const std::filesystem::path& path, std::string_view action, int error) {
    throw StorageError("credential store " + path.string() + ": cannot " + std::string(action) + ": " +
                       std::strerror(error), FailureOfErrno(error));
}

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw StorageError("credential store " + folder.string() + ": cannot create: " + error.message(),
                           FailureOfErrno(error.value()));
    }
    struct stat info {};
    // lstat does not follow a link that ends the path, so such a link fails the folder test below.
    if (::lstat(folder.c_str(), &info) != 0) ThrowStoreError(folder, "inspect", errno);
    if (!S_ISDIR(info.st_mode)) throw StorageError("credential store " + folder.string() + ": not a folder");
    // The mask takes in the setuid, setgid and sticky bits, so 02700 is reset just like 0755,
    // while an exact 0700 needs no chmod.
    if ((info.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) ThrowStoreError(folder, "restrict", errno);
}

// Creates the file readable by the user alone before SQLite opens it, so it
// never exists with a wider mode.
void PrepareFile(const std::filesystem::path& file) {
    // The 0600 counts only when the file is created; an existing one is narrowed by fchmod below.
    // O_NOFOLLOW turns a symbolic link at this name into an error.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) ThrowStoreError(file, "open", errno);
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && ((info.st_mode & 07777) == 0600 || ::fchmod(fd, 0600) == 0);
    // Saved now, as close may change errno.
    int error = errno;
    ::close(fd);
    if (!ok) ThrowStoreError(file, "restrict", error);
}

void RequireName(std::string_view name) {
    if (name.empty()) throw StorageError("credential store: a secret needs a name");
}

}  // namespace

CredentialStore::CredentialStore(const std::filesystem::path& folder) : _file(folder / FileName) {
    PrepareFolder(folder);
    PrepareFile(_file);
    _db = std::make_unique<detail::SqliteDatabase>(_file, "credential store");
    // Reads the schema before anything may write, so a damaged file is found untouched.
    _db->Execute("SELECT count(*) FROM sqlite_master");
    _db->Execute("PRAGMA secure_delete=ON");
    _db->Execute("PRAGMA synchronous=FULL");
    _db->Execute("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY NOT NULL, secret TEXT NOT NULL)");
    // Preparing a statement looks up its table, so this has to follow the CREATE TABLE.
    _put = std::make_unique<detail::SqliteStatement>(
        *_db, "INSERT INTO secrets (name, secret) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET secret = excluded.secret");
    _get = std::make_unique<detail::SqliteStatement>(*_db, "SELECT secret FROM secrets WHERE name = ?1");
    _delete = std::make_unique<detail::SqliteStatement>(*_db, "DELETE FROM secrets WHERE name = ?1");
}

std::unique_ptr<CredentialStore> CredentialStore::OpenOrStartFresh(const std::filesystem::path& folder) {
    try {
        return std::make_unique<CredentialStore>(folder);
    } catch (const StorageError& error) {
        // A busy, full or forbidden store may still hold good secrets, so it stays in place. By
        // now the failed constructor has closed its connection, and the file can be renamed.
        if (error.Kind() != StorageFailure::NotADatabase) throw;
    }
    const std::filesystem::path file = folder / FileName;
    // Kept in the same folder, which only the user may read.
    const std::filesystem::path kept = SetAsideDamagedStore(file);
    platform::log::Debug::LogWarning("[Storage] " + file.string() + " is not a readable credential store; it is kept as " +
                                     kept.string() + " and a fresh store is started");
    // If this second try fails, the error goes to the caller; nothing is set aside twice.
    return std::make_unique<CredentialStore>(folder);
}

// Members are destroyed in reverse order of declaration, so the statements are finalized before
// their connection closes.
CredentialStore::~CredentialStore() = default;

void CredentialStore::Put(std::string_view name, std::string_view secret) {
    RequireName(name);
    _put->Bind(1, name);
    _put->Bind(2, secret);
    _put->Run();
}

std::optional<std::string> CredentialStore::Get(std::string_view name) const {
    _get->Bind(1, name);
    std::optional<std::string> secret;
    try {
        // The name is the primary key, so a single step settles it. ColumnText copies the text,
        // which Reset would otherwise invalidate.
        if (_get->Step()) secret = _get->ColumnText(0);
    } catch (...) {
        _get->Reset();
        throw;
    }
    // Without the reset the read would stay open and the name would stay bound.
    _get->Reset();
    return secret;
}

void CredentialStore::Delete(std::string_view name) {
    _delete->Bind(1, name);
    _delete->Run();
}

}  // namespace platform::storage
