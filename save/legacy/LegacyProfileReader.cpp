/*
 * Turns the Base64 text of a legacy container into the profile's table. The text is decoded, read
 * into an object graph under the given registry and checked for a profile at the root; then the
 * parallel key and value arrays of "Data" are paired into entries. The table shares ownership of
 * the graph, because its entries can hold plain pointers to objects inside it.
 */
#include "save/legacy/LegacyProfileReader.h"

#include "save/LegacySaveException.h"
#include "save/legacy/Base64.h"
#include "save/legacy/NrbfReader.h"

namespace save {

namespace {

using nrbf::ArrayObject;
using nrbf::ClassObject;
using nrbf::LegacyClassKind;

Hashtable TableOf(std::shared_ptr<const nrbf::Document> document, const ClassObject& profile) {
    Hashtable table;
    table.Document = document;
    const nrbf::Value* data = profile.Member("Data");
    // Absent and null both mean a table without entries; a "Data" of another type is an error.
    if (!data || std::holds_alternative<nrbf::Null>(*data)) return table;
    const auto* hashtable = std::get_if<const ClassObject*>(data);
    if (!hashtable || (*hashtable)->Class.Kind != LegacyClassKind::Hashtable) {
        throw LegacySaveException("Legacy save stream: the profile's table is not a hash table");
    }
    const auto* keys = (*hashtable)->Member("Keys");
    const auto* values = (*hashtable)->Member("Values");
    const auto* keyArray = keys ? std::get_if<const ArrayObject*>(keys) : nullptr;
    const auto* valueArray = values ? std::get_if<const ArrayObject*>(values) : nullptr;
    // Keys and values belong together by index, so unequal lengths fail before an entry is added.
    if (!keyArray || !valueArray || (*keyArray)->Elements.size() != (*valueArray)->Elements.size()) {
        throw LegacySaveException("Legacy save stream: the profile's table has no matching keys and values");
    }
    for (std::size_t i = 0; i < (*keyArray)->Elements.size(); ++i) {
        table.Entries.push_back({(*keyArray)->Elements[i], (*valueArray)->Elements[i]});
    }
    return table;
}

const ClassObject* ProfileRoot(const nrbf::Document& document) {
    const auto* root = std::get_if<const ClassObject*>(&document.Root());
    // A null, text or array root gives no profile, and neither does ProfileBase; none of these is
    // an error.
    if (!root || (*root)->Class.Kind != LegacyClassKind::Profile) return nullptr;
    return *root;
}

}  // namespace

std::unique_ptr<PrefsSaveStorage> ReadLegacyProfile(std::string_view base64Text,
                                                    const nrbf::LegacyClassRegistry& registry) {
    auto bytes = Base64Decode(base64Text);
    auto document = nrbf::NrbfReader(registry).Read(bytes);
    const ClassObject* root = ProfileRoot(*document);
    if (!root) return nullptr;
    return std::make_unique<PrefsSaveStorage>(TableOf(document, *root));
}

Hashtable ReadLegacyTable(std::string_view base64Text, const nrbf::LegacyClassRegistry& registry) {
    auto profile = ReadLegacyProfile(base64Text, registry);
    if (!profile) return {};
    return profile->GetHashtable();
}

}  // namespace save
