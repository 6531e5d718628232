/*
 * Puts a thin layer over SQLite's default file system, so that writes can be made to fail with
 * SQLITE_FULL while everything else still reaches the real files. The constructor finds the real
 * file system, fills the method table and registers the layer as the default. From then on Open
 * pairs each file SQLite opens with a real one, and the other functions unwrap it through Real and
 * pass the call on. The three globals are shared by the whole process, so only one FullDisk may
 * exist at a time.
 */
#include "FullDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace game_test {

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// SQLite allocates this block and knows it only as a sqlite3_file, so base must stay the first
// member for the casts to work.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    int result = real->pMethods->xClose(real);
    // Open allocated the real file separately, so it is freed here whatever xClose returned; the
    // wrapper's own memory belongs to SQLite.
    sqlite3_free(real);
    return result;
}
int Read(sqlite3_file* f, void* data, int size, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), data, size, at);
}
int Write(sqlite3_file* f, const void* data, int size, sqlite3_int64 at) {
    // Tested on each write, so filling the disk also hits files that are already open, journals
    // included.
    if (FullDisk::full.load()) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, size, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int size, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), at, size, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* data) { return Real(f)->pMethods->xUnfetch(Real(f), at, data); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    // SQLite calls xClose on a file only if pMethods is set, so a failed open must leave it null.
    wrapper->base.pMethods = nullptr;
    wrapper->real = static_cast<sqlite3_file*>(sqlite3_malloc(g_real->szOsFile));
    if (wrapper->real == nullptr) return SQLITE_NOMEM;
    // Zeroed so that pMethods reads as null below if xOpen fails without touching it.
    std::memset(wrapper->real, 0, static_cast<std::size_t>(g_real->szOsFile));
    int result = g_real->xOpen(g_real, name, wrapper->real, flags, outFlags);
    if (result != SQLITE_OK || wrapper->real->pMethods == nullptr) {
        // A failed xOpen may still have set its methods, and then the real file has to be closed
        // before it is freed.
        if (wrapper->real->pMethods != nullptr) wrapper->real->pMethods->xClose(wrapper->real);
        sqlite3_free(wrapper->real);
        wrapper->real = nullptr;
        return result != SQLITE_OK ? result : SQLITE_CANTOPEN;
    }
    // SQLite uses the shared-memory methods from version 2 and the fetch methods from version 3.
    // Passing on the real version keeps it from calling one that the real file does not have.
    g_methods.iVersion = wrapper->real->pMethods->iVersion;
    wrapper->base.pMethods = &g_methods;
    return result;
}

}  // namespace

FullDisk::FullDisk() {
    full = false;
    g_real = sqlite3_vfs_find(nullptr);
    if (g_real == nullptr) throw std::runtime_error("no SQLite file system");
    g_methods = sqlite3_io_methods{3,        Close,   Read,   Write,           Truncate, Sync,     FileSize,
                                   Lock,     Unlock,  CheckReservedLock,       FileControl,        SectorSize,
                                   DeviceCharacteristics, ShmMap, ShmLock,     ShmBarrier,         ShmUnmap,
                                   Fetch,    Unfetch};
    // The copy keeps the real limits, application data and functions, so calls that work on paths,
    // such as deleting, need no wrapper.
    g_vfs = *g_real;
    g_vfs.zName = "game-test-full-disk";
    // Tells SQLite how many bytes to reserve for each file it opens; the real size is used only
    // inside Open.
    g_vfs.szOsFile = static_cast<int>(sizeof(File));
    g_vfs.xOpen = Open;
    g_vfs.pNext = nullptr;
    sqlite3_vfs_register(&g_vfs, 1);
}

FullDisk::~FullDisk() {
    // The real file system becomes the default again before the layer is removed, so there is a
    // valid default throughout.
    sqlite3_vfs_register(g_real, 1);
    sqlite3_vfs_unregister(&g_vfs);
    full = false;
}

}  // namespace game_test
