#pragma once
// Reads a binary object-graph stream (the serialisation format of the earlier
// release's save containers) into a Document.
//
// Protocol: Read takes the whole stream at once and either returns a complete
// document, every reference resolved, or throws LegacySaveException naming
// the fault (truncated data, a record type it does not read, an unknown
// class, a dangling reference). It instantiates only classes that its
// registry knows. Limits on nesting depth and element counts keep a damaged
// or hostile stream from exhausting memory or the stack.

#include "save/legacy/LegacyClass.h"
#include "save/legacy/NrbfDocument.h"

#include <cstdint>
#include <memory>
#include <span>

namespace save::nrbf {

// Record types of the format (the ones this reader does not read are listed
// so that their error names them).
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

class NrbfReader {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxElements = 1u << 18;

    explicit NrbfReader(const LegacyClassRegistry& registry = LegacyClassRegistry::Default());

    std::shared_ptr<const Document> Read(std::span<const std::uint8_t> stream) const;

private:
    const LegacyClassRegistry& _registry;
};

}  // namespace save::nrbf
