#pragma once
// The rows one clan list has spawned, in order, and their return to the
// pool: live rows lose their click listeners first (they point at the list),
// and a row whose object went away with its scene is only given back to the
// pool's books.

#include "platform/engine/objects/ObjectRef.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"

#include <cstddef>
#include <vector>

namespace ui {

class ClanListRows {
public:
    void Add(MainMenuListItem* row);
    // Every row back to `pool` (none: the rows are only forgotten); empty afterwards.
    void ReturnAll(MainMenuListItem::Pool* pool);
    // The rows still alive, in spawn order.
    std::vector<MainMenuListItem*> Live() const;
    std::size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }

private:
    struct Spawned {
        MainMenuListItem* Row = nullptr;
        platform::engine::ObjectRef<MainMenuListItem> Alive;
    };
    std::vector<Spawned> _rows;
};

}  // namespace ui
