#pragma once
// The save system's signals, declared by SaveManagerInstaller.
//
// SaveSignal: fired by the save manager at the start of each save, with the
// containers about to be written. PostSaveSignal: after every container is
// written and the store flushed (the backend push listens). SaveReloadSignal:
// the active profile object was replaced; read GetActiveStorage again.
// ResetProgressSignal: the player's progress was reset after a new empty
// profile became active.

namespace save {

class ISaveStorage;

struct SaveSignal {
    ISaveStorage* CommonSaveStorage = nullptr;
    ISaveStorage* ActiveSaveStorage = nullptr;
};

struct PostSaveSignal {};

struct SaveReloadSignal {};

struct ResetProgressSignal {};

}  // namespace save
