/*
 * Finds members by their plain names and hands out graph nodes whose addresses stay fixed while
 * the document grows.
 */
#include "save/legacy/NrbfDocument.h"

namespace save::nrbf {

std::string_view PlainMemberName(std::string_view streamName) {
    // A field inherited from a base class: "Base+Name".
    auto plus = streamName.rfind('+');
    if (plus != std::string_view::npos) streamName = streamName.substr(plus + 1);
    // A property's backing field: "<Name>k__BackingField".
    constexpr std::string_view kBackingSuffix = ">k__BackingField";
    // Demands a name of at least one character. "<Gold>k__BackingField" has 21 characters and the
    // suffix 16, which leaves 21 - 16 - 1 = 4.
    if (streamName.size() > kBackingSuffix.size() + 1 && streamName.front() == '<' &&
        streamName.ends_with(kBackingSuffix)) {
        return streamName.substr(1, streamName.size() - kBackingSuffix.size() - 1);
    }
    return streamName;
}

const Value* ClassObject::Member(std::string_view name) const {
    for (std::size_t i = 0; i < MemberNames.size() && i < MemberValues.size(); ++i) {
        if (PlainMemberName(MemberNames[i]) == name) return &MemberValues[i];
    }
    return nullptr;
}

ClassObject& Document::AddClass() {
    // Held by pointer, so growth of the vector leaves earlier references valid.
    _classes.push_back(std::make_unique<ClassObject>());
    return *_classes.back();
}

ArrayObject& Document::AddArray() {
    _arrays.push_back(std::make_unique<ArrayObject>());
    return *_arrays.back();
}

}  // namespace save::nrbf
