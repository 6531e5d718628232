#pragma once
// The table of a legacy profile: its entries in the stream's order, typed as
// the stream carried them. The entries point into the document, which the
// table keeps alive.

#include "save/legacy/NrbfDocument.h"

#include <memory>
#include <vector>

namespace save {

struct HashtableEntry {
    nrbf::Value Key;
    nrbf::Value Value;
};

struct Hashtable {
    std::shared_ptr<const nrbf::Document> Document;
    std::vector<HashtableEntry> Entries;

    bool Empty() const { return Entries.empty(); }
};

}  // namespace save
