/*
 * Decodes a stream in one forward pass and patches its references afterwards. Parser::Run checks
 * the header, then takes top-level records until the end marker. ReadRecord dispatches on the
 * record type, and classes and arrays come back to it through ReadValue for their members and
 * elements, one depth level further down. Objects register under their id as they are read, while
 * references are queued by Place as a target address and an id. Resolve fills those targets once
 * the whole stream has been read, so forward references and cycles both work.
 */
#include "save/legacy/NrbfReader.h"

#include "save/LegacySaveException.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

namespace save::nrbf {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw LegacySaveException("Legacy save stream: " + what); }

// Keeps stream texts short inside messages.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kMax = 120;
    std::string quoted = "\"";
    quoted += text.substr(0, kMax);
    if (text.size() > kMax) quoted += "...";
    return quoted + "\"";
}

std::string PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "bool";
        case PrimitiveType::Byte: return "byte";
        case PrimitiveType::SByte: return "sbyte";
        case PrimitiveType::Char: return "char";
        case PrimitiveType::Decimal: return "decimal";
        case PrimitiveType::Double: return "double";
        case PrimitiveType::Single: return "float";
        case PrimitiveType::Int16: return "short";
        case PrimitiveType::UInt16: return "ushort";
        case PrimitiveType::Int32: return "int";
        case PrimitiveType::UInt32: return "uint";
        case PrimitiveType::Int64: return "long";
        case PrimitiveType::UInt64: return "ulong";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::String: return "string";
        case PrimitiveType::Null: break;
    }
    return {};
}

// Primitive is set just for the Primitive and PrimitiveArray types, ClassName just for SystemClass
// and Class; otherwise both keep their defaults.
struct MemberType {
    BinaryType Type = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::Null;
    std::string ClassName;
};

// Stored under the object id of the instance that brought it, so that later ClassWithId records
// can name that id instead of repeating the member list.
struct ClassMetadata {
    LegacyClass Class;
    std::vector<std::string> MemberNames;
    // Empty for the record kinds that carry no member types: every member is then a record.
    std::vector<MemberType> MemberTypes;
};

// What a record in a value position gave.
struct Slot {
    // Stays Null when the slot is a reference or a run of nulls, so callers look at those two
    // fields before they use it.
    Value Content = Null{};
    std::optional<std::int32_t> Reference;  // a MemberReference, resolved at the end
    std::size_t NullRun = 0;                // ObjectNullMultiple: that many null elements
};

Slot ValueSlot(Value value) {
    Slot slot;
    slot.Content = std::move(value);
    return slot;
}

// Holds the state of one read: position, tables and element total are never reset, so each stream
// needs a new Parser. The stream bytes and the registry are borrowed and must outlive it.
class Parser {
public:
    Parser(std::span<const std::uint8_t> stream, const LegacyClassRegistry& registry)
        : _stream(stream), _registry(registry), _document(std::make_shared<Document>()) {}

    std::shared_ptr<const Document> Run() {
        if (ReadByte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail("it does not start with a stream header");
        }
        // The id is kept until the end, because the root object itself comes later in the stream.
        std::int32_t rootId = ReadInt32();
        ReadInt32();  // header id
        std::int32_t major = ReadInt32();
        std::int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) {
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        for (;;) {
            auto type = static_cast<RecordType>(ReadByte());
            if (type == RecordType::MessageEnd) break;
            // Libraries are taken here and in ReadValue, since ReadRecord accepts only records
            // that yield a value.
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            Slot slot = ReadRecord(type, 0);
            // The content of the slot can be dropped: objects, arrays and texts have already
            // registered themselves by id. A reference or null has no place to go at this level.
            if (slot.Reference || slot.NullRun > 0) Fail("a reference or null outside any object");
        }
        // Has to wait for the end marker, as a reference may name an object that is defined after
        // it.
        Resolve();
        auto root = _objects.find(rootId);
        if (root == _objects.end()) Fail("the root object " + std::to_string(rootId) + " is missing");
        _document->SetRoot(root->second);
        return _document;
    }

private:
    // ---- raw data ----
    void Need(std::size_t count) const {
        // Compares by subtraction because _position + count could wrap around for a large count.
        // The subtraction itself cannot, as _position moves only after this check and so never
        // passes the end.
        if (_stream.size() - _position < count) Fail("it ends early at byte " + std::to_string(_position));
    }
    std::size_t Remaining() const { return _stream.size() - _position; }

    std::uint8_t ReadByte() {
        Need(1);
        return _stream[_position++];
    }

    // Reads a little-endian value at any position. The bytes are copied rather than cast in place
    // because stream values need not be aligned, and a big-endian machine reverses them.
    template <class T>
    T ReadLittle() {
        Need(sizeof(T));
        T value{};
        std::memcpy(&value, _stream.data() + _position, sizeof(T));
        _position += sizeof(T);
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
            auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
            std::reverse(bytes.begin(), bytes.end());
            value = std::bit_cast<T>(bytes);
        }
        return value;
    }
    std::int32_t ReadInt32() { return ReadLittle<std::int32_t>(); }

    // Gives a count from 0 to kMaxElements (262144), so callers can convert it to an unsigned size
    // without a sign check of their own.
    std::int32_t ReadCount(const char* what) {
        std::int32_t count = ReadInt32();
        if (count < 0) Fail(std::string("a negative ") + what);
        if (static_cast<std::size_t>(count) > NrbfReader::kMaxElements) Fail(std::string("too large a ") + what);
        return count;
    }

    // The length comes first in groups of seven bits, lowest group first, with the high bit
    // marking that another follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. Shifts
    // run 0, 7, 14, 21, 28, so a sixth byte is refused.
    std::string ReadString() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("a malformed text length");
            std::uint8_t part = ReadByte();
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        // Checked before the text is built, so a false length fails without allocating that much
        // memory.
        Need(length);
        std::string text(reinterpret_cast<const char*>(_stream.data() + _position), length);
        _position += length;
        return text;
    }

    // Reads one UTF-8 character, whose lead byte tells how many bytes follow. For E2 82 AC two
    // follow: the lead keeps its low four bits (2), then (2 << 6) | 2 = 130 and (130 << 6) | 0x2C
    // = 0x20AC.
    char32_t ReadChar() {
        std::uint8_t lead = ReadByte();
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) Fail("a malformed character");
        // The mask shrinks with the sequence length: 0x1F for one extra byte, 0x0F for two, 0x07
        // for three.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) {
            std::uint8_t next = ReadByte();
            if ((next & 0xC0) != 0x80) Fail("a malformed character");
            code = (code << 6) | (next & 0x3F);
        }
        return code;
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return ReadByte() != 0;
            case PrimitiveType::Byte: return ReadByte();
            case PrimitiveType::SByte: return static_cast<std::int8_t>(ReadByte());
            case PrimitiveType::Char: return ReadChar();
            case PrimitiveType::Decimal: return Decimal{ReadString()};
            case PrimitiveType::Double: return ReadLittle<double>();
            case PrimitiveType::Single: return ReadLittle<float>();
            case PrimitiveType::Int16: return ReadLittle<std::int16_t>();
            case PrimitiveType::UInt16: return ReadLittle<std::uint16_t>();
            case PrimitiveType::Int32: return ReadLittle<std::int32_t>();
            case PrimitiveType::UInt32: return ReadLittle<std::uint32_t>();
            case PrimitiveType::Int64: return ReadLittle<std::int64_t>();
            case PrimitiveType::UInt64: return ReadLittle<std::uint64_t>();
            case PrimitiveType::TimeSpan: return TimeSpan{ReadLittle<std::int64_t>()};
            case PrimitiveType::DateTime: {
                // One 64-bit field carries both parts: the top two bits are the kind, the low 62
                // the ticks. 0x4000000000000001 gives Kind 1 and Ticks 1.
                auto raw = ReadLittle<std::uint64_t>();
                return DateTime{static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFull), static_cast<std::uint8_t>(raw >> 62)};
            }
            case PrimitiveType::String: return ReadString();
            case PrimitiveType::Null: return Null{};
        }
        Fail("an unknown primitive type " + std::to_string(static_cast<int>(type)));
    }

    // Refuses unlisted codes and Null before any value is read. Callers can therefore count on
    // each element of a primitive array taking at least one byte.
    PrimitiveType ReadPrimitiveType() {
        auto type = static_cast<PrimitiveType>(ReadByte());
        switch (type) {
            case PrimitiveType::Boolean: case PrimitiveType::Byte: case PrimitiveType::Char:
            case PrimitiveType::Decimal: case PrimitiveType::Double: case PrimitiveType::Int16:
            case PrimitiveType::Int32: case PrimitiveType::Int64: case PrimitiveType::SByte:
            case PrimitiveType::Single: case PrimitiveType::TimeSpan: case PrimitiveType::DateTime:
            case PrimitiveType::UInt16: case PrimitiveType::UInt32: case PrimitiveType::UInt64:
            case PrimitiveType::String:
                return type;
            case PrimitiveType::Null: break;
        }
        Fail("an unknown primitive type " + std::to_string(static_cast<int>(type)));
    }

    // ---- records ----
    void ReadLibrary() {
        std::int32_t id = ReadInt32();
        // Only the id matters later, for RequireLibrary; the text is read to step past it. A
        // repeated id replaces the earlier entry.
        _libraries[id] = ReadString();
    }

    void RequireLibrary(std::int32_t id) {
        if (!_libraries.contains(id)) Fail("a class names the undeclared library " + std::to_string(id));
    }

    // Makes a value reachable for references. Id 0 is refused, and so is an id used before, since
    // a reference could then mean two objects. Objects and arrays are stored as pointers into the
    // document, texts as copies.
    void Register(std::int32_t id, Value value) {
        if (id == 0) Fail("an object without id");
        if (!_objects.emplace(id, std::move(value)).second) Fail("the object id " + std::to_string(id) + " twice");
    }

    // Goes through the registry before any object is created, so a class it does not know ends the
    // read here.
    LegacyClass KnownClass(const std::string& name) {
        auto type = _registry.Find(name);
        if (!type) Fail("unknown class " + Quoted(name));
        return std::move(*type);
    }

    // The stream lists all type bytes first and the extra details after them in the same order,
    // hence two loops. For an int member followed by a string member it holds 0, 1 and then 8: the
    // string has no detail of its own.
    std::vector<MemberType> ReadMemberTypes(std::size_t count) {
        std::vector<MemberType> types(count);
        for (auto& member : types) {
            auto type = ReadByte();
            if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                Fail("an unknown member type " + std::to_string(type));
            }
            member.Type = static_cast<BinaryType>(type);
        }
        for (auto& member : types) {
            switch (member.Type) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray: member.Primitive = ReadPrimitiveType(); break;
                case BinaryType::SystemClass: member.ClassName = ReadString(); break;
                case BinaryType::Class:
                    member.ClassName = ReadString();
                    // Read only to keep the position right; the value is not used.
                    ReadInt32();  // library of the declared type
                    break;
                default: break;
            }
        }
        return types;
    }

    // ClassInfo: object id, class name, member names.
    std::pair<std::int32_t, ClassMetadata> ReadClassInfo() {
        std::int32_t id = ReadInt32();
        ClassMetadata metadata;
        std::string name = ReadString();
        metadata.Class = KnownClass(name);
        std::int32_t count = ReadCount("member count");
        // Each name takes at least its length byte, so a larger count cannot be met. Testing it
        // first keeps the reserve below within the size of the stream.
        if (static_cast<std::size_t>(count) > Remaining()) Fail("a member count beyond the stream");
        metadata.MemberNames.reserve(count);
        for (std::int32_t i = 0; i < count; ++i) metadata.MemberNames.push_back(ReadString());
        return {id, std::move(metadata)};
    }

    // Reads an instance in one of two forms. ClassWithId gives a new object id and the id of an
    // earlier instance whose metadata it shares; the other four bring their own metadata, which is
    // stored for later instances. Both then fill the members in the same way.
    Slot ReadClass(RecordType type, int depth) {
        std::int32_t id = 0;
        const ClassMetadata* metadata = nullptr;
        if (type == RecordType::ClassWithId) {
            id = ReadInt32();
            std::int32_t metadataId = ReadInt32();
            auto it = _metadata.find(metadataId);
            if (it == _metadata.end()) Fail("a class refers to the unknown metadata " + std::to_string(metadataId));
            metadata = &it->second;
        } else {
            auto [objectId, info] = ReadClassInfo();
            id = objectId;
            bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
            // The member types stand before the library id in the stream, so these two steps
            // cannot change places.
            if (typed) info.MemberTypes = ReadMemberTypes(info.MemberNames.size());
            if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
                RequireLibrary(ReadInt32());
            }
            // Stored before the members are read, because a member may be a ClassWithId record
            // that names this very instance.
            auto [it, added] = _metadata.emplace(id, std::move(info));
            if (!added) Fail("the object id " + std::to_string(id) + " twice");
            // The pointer survives the members being read even when nested classes add metadata:
            // an unordered_map may rehash, but its elements do not move.
            metadata = &it->second;
        }

        ClassObject& object = _document->AddClass();
        object.ObjectId = id;
        object.Class = metadata->Class;
        object.MemberNames = metadata->MemberNames;
        // Sized once and never again, since Place may queue the addresses of these values until
        // Resolve.
        object.MemberValues.resize(metadata->MemberNames.size());
        // Register before the members so that they may point back at it.
        Register(id, static_cast<const ClassObject*>(&object));
        for (std::size_t i = 0; i < object.MemberValues.size(); ++i) {
            // Members declared primitive are bare values without a record type byte. All others,
            // including those of classes that carry no member types, are full records.
            if (!metadata->MemberTypes.empty() && metadata->MemberTypes[i].Type == BinaryType::Primitive) {
                object.MemberValues[i] = ReadPrimitive(metadata->MemberTypes[i].Primitive);
                continue;
            }
            Slot slot = ReadValue(depth + 1);
            // A run stands for consecutive array elements, whereas a member is a single place. One
            // null member is written as ObjectNull, which has NullRun 0.
            if (slot.NullRun > 0) Fail("a run of nulls inside a class");
            Place(object.MemberValues[i], std::move(slot));
        }
        return ValueSlot(static_cast<const ClassObject*>(&object));
    }

    // Creates and registers an array before its elements are read, so that they can refer back to
    // it. The length counts towards a total for the whole stream and is tested before memory is
    // taken: two arrays of 200000 elements each pass ReadCount, but the second brings the total to
    // 400000, above 262144.
    ArrayObject& NewArray(std::int32_t id, std::size_t length) {
        _elementTotal += length;
        if (_elementTotal > NrbfReader::kMaxElements) Fail("too many array elements");
        ArrayObject& array = _document->AddArray();
        array.ObjectId = id;
        array.Elements.resize(length);
        Register(id, static_cast<const ArrayObject*>(&array));
        return array;
    }

    // Elements are bare values that follow each other with no record type bytes, so no null runs
    // or references can occur among them.
    void ReadPrimitiveElements(ArrayObject& array, PrimitiveType type) {
        array.Kind = ElementKind::Primitive;
        array.ElementTypeName = PrimitiveTypeName(type);
        for (auto& element : array.Elements) element = ReadPrimitive(type);
    }

    // Fills the elements from records, where one record may cover several places. The index moves
    // by the run length and the skipped elements keep their initial Null. With 5 elements and
    // index 2, a run of 3 ends the array exactly and a run of 4 fails.
    void ReadRecordElements(ArrayObject& array, int depth) {
        for (std::size_t i = 0; i < array.Elements.size();) {
            Slot slot = ReadValue(depth + 1);
            if (slot.NullRun > 0) {
                if (slot.NullRun > array.Elements.size() - i) Fail("a run of nulls beyond its array");
                i += slot.NullRun;
                continue;
            }
            // The element vector already has its final size, so the address that Place may queue
            // stays valid.
            Place(array.Elements[i], std::move(slot));
            ++i;
        }
    }

    Slot ReadArraySingle(RecordType type, int depth) {
        std::int32_t id = ReadInt32();
        std::size_t length = static_cast<std::size_t>(ReadCount("array length"));
        if (type == RecordType::ArraySinglePrimitive) {
            PrimitiveType primitive = ReadPrimitiveType();
            // Each primitive takes at least one byte, so this stops a false length before the
            // allocation. The arrays below have no such test because a short null run can rightly
            // stand for many elements.
            if (length > Remaining()) Fail("an array longer than the stream");
            ArrayObject& array = NewArray(id, length);
            ReadPrimitiveElements(array, primitive);
            return ValueSlot(static_cast<const ArrayObject*>(&array));
        }
        ArrayObject& array = NewArray(id, length);
        if (type == RecordType::ArraySingleString) {
            array.Kind = ElementKind::String;
            array.ElementTypeName = "string";
        } else {
            array.Kind = ElementKind::Object;
        }
        ReadRecordElements(array, depth);
        return ValueSlot(static_cast<const ArrayObject*>(&array));
    }

    // Reads the general array form. Dimensions are multiplied into one flat element list, so a 3
    // by 4 array becomes 12 elements and its shape is not kept.
    Slot ReadBinaryArray(int depth) {
        std::int32_t id = ReadInt32();
        std::uint8_t shape = ReadByte();
        if (shape > 5) Fail("an unknown array shape " + std::to_string(shape));
        std::int32_t rank = ReadInt32();
        if (rank < 1 || rank > 32) Fail("an array of rank " + std::to_string(rank));
        std::size_t length = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            // Tested after each factor, not once at the end: both operands are then at most 2^18
            // and their product at most 2^36, which a 64-bit size_t holds.
            length *= static_cast<std::size_t>(ReadCount("array length"));
            if (length > NrbfReader::kMaxElements) Fail("too large an array");
        }
        // Shapes 3 to 5 carry one lower bound per dimension. They must be consumed, or the element
        // type would be read from the wrong place.
        bool withOffsets = shape >= 3;
        if (withOffsets) {
            for (std::int32_t i = 0; i < rank; ++i) ReadInt32();  // lower bounds: only the elements matter
        }
        // The element type is laid out like a single class member's type.
        std::vector<MemberType> elementType = ReadMemberTypes(1);
        if (elementType[0].Type == BinaryType::Primitive) {
            if (length > Remaining()) Fail("an array longer than the stream");
            ArrayObject& array = NewArray(id, length);
            ReadPrimitiveElements(array, elementType[0].Primitive);
            return ValueSlot(static_cast<const ArrayObject*>(&array));
        }
        ArrayObject& array = NewArray(id, length);
        switch (elementType[0].Type) {
            case BinaryType::String:
                array.Kind = ElementKind::String;
                array.ElementTypeName = "string";
                break;
            case BinaryType::Class:
            case BinaryType::SystemClass:
                array.Kind = ElementKind::Class;
                array.ElementTypeName = elementType[0].ClassName;
                // The stream joins nested class names with '+'; "LevelCompletedManager+LevelInfo"
                // becomes "LevelCompletedManager.LevelInfo".
                std::replace(array.ElementTypeName.begin(), array.ElementTypeName.end(), '+', '.');
                break;
            // Arrays of objects and arrays of arrays both end here, with no element type name.
            default: array.Kind = ElementKind::Object; break;
        }
        ReadRecordElements(array, depth);
        return ValueSlot(static_cast<const ArrayObject*>(&array));
    }

    Slot ReadRecord(RecordType type, int depth) {
        // Every nested record passes through here, so this one test bounds the recursion.
        // Top-level records have depth 0, and depth 64 is still accepted.
        if (depth > NrbfReader::kMaxDepth) Fail("objects nested too deeply");
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth);
            case RecordType::BinaryObjectString: {
                std::int32_t id = ReadInt32();
                std::string text = ReadString();
                // Registers a copy first, because the next line moves the text away.
                Register(id, text);
                return ValueSlot(std::move(text));
            }
            case RecordType::BinaryArray: return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ReadArraySingle(type, depth);
            case RecordType::MemberPrimitiveTyped: {
                PrimitiveType primitive = ReadPrimitiveType();
                if (primitive == PrimitiveType::String) Fail("a typed primitive that is a text");
                return ValueSlot(ReadPrimitive(primitive));
            }
            case RecordType::MemberReference: {
                Slot slot;
                slot.Reference = ReadInt32();
                return slot;
            }
            // A default slot means exactly one null: Null content and no run.
            case RecordType::ObjectNull: return Slot{};
            case RecordType::ObjectNullMultiple256: {
                Slot slot;
                // The short form has a one-byte count, so it covers 1 to 255 nulls. A run of 0 is
                // refused because callers take NullRun 0 to mean no run and would store a null
                // instead.
                slot.NullRun = ReadByte();
                if (slot.NullRun == 0) Fail("an empty run of nulls");
                return slot;
            }
            case RecordType::ObjectNullMultiple: {
                Slot slot;
                slot.NullRun = static_cast<std::size_t>(ReadCount("null count"));
                if (slot.NullRun == 0) Fail("an empty run of nulls");
                return slot;
            }
            default: break;
        }
        Fail("the record type " + std::to_string(static_cast<int>(type)) + " where a value belongs");
    }

    // A record in a value position; libraries may precede it.
    Slot ReadValue(int depth) {
        for (;;) {
            auto type = static_cast<RecordType>(ReadByte());
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (type == RecordType::MessageEnd || type == RecordType::SerializedStreamHeader) {
                Fail("the record type " + std::to_string(static_cast<int>(type)) + " where a value belongs");
            }
            return ReadRecord(type, depth);
        }
    }

    // Stores a value at once or queues a reference. The target must keep its address until Resolve
    // and reads as Null until then.
    void Place(Value& target, Slot slot) {
        if (slot.Reference) {
            _fixups.push_back({&target, *slot.Reference});
        } else {
            target = std::move(slot.Content);
        }
    }

    // Copies the registered value into each waiting target. Two references to one object get the
    // same pointer, so sharing and cycles are kept, while a text is copied for each.
    void Resolve() {
        for (const auto& [target, id] : _fixups) {
            auto it = _objects.find(id);
            if (it == _objects.end()) Fail("a reference to the missing object " + std::to_string(id));
            *target = it->second;
        }
    }

    std::span<const std::uint8_t> _stream;
    std::size_t _position = 0;
    const LegacyClassRegistry& _registry;
    std::shared_ptr<Document> _document;
    std::unordered_map<std::int32_t, std::string> _libraries;
    std::unordered_map<std::int32_t, ClassMetadata> _metadata;
    std::unordered_map<std::int32_t, Value> _objects;
    std::vector<std::pair<Value*, std::int32_t>> _fixups;
    // Sum of the lengths of all arrays so far, kept by NewArray.
    std::size_t _elementTotal = 0;
};

}  // namespace

// Keeps only a reference, so the registry must outlive the reader.
NrbfReader::NrbfReader(const LegacyClassRegistry& registry) : _registry(registry) {}

// A new Parser for each call leaves nothing behind in the reader between streams.
std::shared_ptr<const Document> NrbfReader::Read(std::span<const std::uint8_t> stream) const {
    return Parser(stream, _registry).Run();
}

}  // namespace save::nrbf
