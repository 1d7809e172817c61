// Apart from the rest, so that only a program that writes to streams links them.
#include <ostream>

#include "corelib/text/hex.h"
#include "corelib/value/value.h"

namespace QzCore {

namespace {

// By VALUETYPE. An object has no name.
constexpr const char* kTypeNames[] = {
    "VALUETYPEUNKNOWN",
    "VALUETYPESHORT",
    "VALUETYPEUSHORT",
    "VALUETYPELONG",
    "VALUETYPEULONG",
    "VALUETYPEDATE",
    "VALUETYPETIME",
    "VALUETYPESTRING",
    "VALUETYPEFLOAT",
    "VALUETYPEDOUBLE",
    "VALUETYPEDATETIME",
    "VALUETYPEBOOL",
    "",
    "VALUETYPEGUID",
};

std::ostream& WriteGuid(std::ostream& stream, const GUID& guid) {
  std::string bytes;
  AppendHex(bytes, guid.Data4, sizeof guid.Data4);
  return stream << '{' << guid.Data1 << '-' << guid.Data2 << '-' << guid.Data3 << '-' << bytes
                << '}';
}

std::ostream& WriteDatum(std::ostream& stream, const CVALUE& value) {
  switch (value.GetType()) {
    case VALUETYPEUNKNOWN: return stream << "Null";
    case VALUETYPESHORT: return stream << value.GetShort();
    case VALUETYPEUSHORT: return stream << value.GetUShort();
    case VALUETYPELONG: return stream << value.GetLong();
    case VALUETYPEULONG: return stream << value.GetULong();
    case VALUETYPEDATE: return stream << value.GetDate().FormatDDMMYYYY();
    case VALUETYPETIME:
      return stream << "CTIME = " << value.GetTime().Format()
                    << "CTIMESPAN = " << value.GetTimeSpan();
    case VALUETYPESTRING: return stream << value.GetStringPtr();
    case VALUETYPEFLOAT: return stream << value.GetFloat();
    case VALUETYPEDOUBLE: return stream << value.GetDouble();
    case VALUETYPEDATETIME: return stream << value.GetDateTime().ToIsoText();
    case VALUETYPEBOOL: return stream << value.GetBool();
    case VALUETYPEOBJECT: break;
    case VALUETYPEGUID: return WriteGuid(stream, value.GetGuid());
  }
  return stream;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const CVALUE& value) {
  stream << "CVALUE(" << kTypeNames[value.GetType()] << ',';
  return WriteDatum(stream, value) << ')';
}

}  // namespace QzCore
