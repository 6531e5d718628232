#pragma once
// The profile text of one typed value of a legacy table, chosen by the
// value's run-time type the way the codecs choose for typed values: texts as
// themselves, flags "1"/"0", integers and decimals in digits, floating
// numbers by FloatingNumberCodec, values of a registered structured type
// ("SaleManager.Sale[]", "List<int>") in the structured form, enumerations by
// member name, other arrays in the ValueWrapper form, everything else in the
// field JSON form (records as objects, lists as arrays, dictionaries as
// objects, dates as ISO 8601 texts, time spans as "[-][d.]hh:mm:ss[.fffffff]").
// Secret members of a record (LegacyClass::BlankedMembers) are written empty.
// A value that has no such text (a cycle, a profile nested in a profile)
// throws EncodeException.

#include "save/NumberCulture.h"
#include "save/legacy/NrbfDocument.h"

#include <string>

namespace save {

std::string LegacyValueText(const nrbf::Value& value, const NumberCulture& culture);

}  // namespace save
