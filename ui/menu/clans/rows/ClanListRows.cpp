/*
 * Keeps each spawned row twice: as a raw pointer to hand back to the pool, and as a reference that
 * tells whether the row still lives.
 */
#include "ui/menu/clans/rows/ClanListRows.h"

#include <utility>

namespace ui {

void ClanListRows::Add(MainMenuListItem* row) {
    if (row != nullptr) _rows.push_back(Spawned{row, platform::engine::ObjectRef<MainMenuListItem>(row)});
}

void ClanListRows::ReturnAll(MainMenuListItem::Pool* pool) {
    // The list is emptied before the first row goes back, so a call that re-enters here finds
    // nothing to return twice.
    std::vector<Spawned> rows = std::exchange(_rows, {});
    for (const Spawned& spawned : rows) {
        if (MainMenuListItem* live = spawned.Alive.Get()) live->OnItemButtonClick().Clear();
        if (pool != nullptr) pool->Despawn(spawned.Row);
    }
}

std::vector<MainMenuListItem*> ClanListRows::Live() const {
    std::vector<MainMenuListItem*> live;
    for (const Spawned& spawned : _rows) {
        if (MainMenuListItem* row = spawned.Alive.Get()) live.push_back(row);
    }
    return live;
}

}  // namespace ui
