/*
 * Stores one datum of a kind chosen at run time, either in the value's own word, in a malloc block
 * that it owns, or as a counted object pointer. Init takes a datum in and Clear lets it go; Assign
 * either overwrites a block of the same size or builds a temporary and swaps with it. The typed
 * getters check the kind before they touch the datum, and the comparisons test it before they call
 * a getter, so that none of them raises.
 */
#include "corelib/value/value.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "corelib/failure/raise.h"
#include "corelib/text/bounded_copy.h"

namespace QzCore {

namespace {

// IsHeapType also says true for the null value and for objects. Neither has a block to allocate or
// free, so both are taken out here.
bool OwnsBlock(VALUETYPE type) {
  return CVALUE::IsHeapType(type) && type != VALUETYPEUNKNOWN && type != VALUETYPEOBJECT;
}

// `data` may be the target itself.
void CopyOrZero(void* target, const void* data, size_t size) {
  data ? std::memmove(target, data, size) : std::memset(target, 0, size);
}

// `data` need not be aligned.
template <class DATUM>
DATUM Load(const void* data) {
  DATUM datum;
  CopyOrZero(&datum, data, sizeof datum);
  return datum;
}

}  // namespace

// constinit demands initialisation at compile time, so constructors of other static objects can
// already use these three.
constinit const CVALUE CVALUE::NULLVALUE;
constinit const CVALUE CVALUE::FALSEVALUE(FALSE);
constinit const CVALUE CVALUE::TRUEVALUE(TRUE);

size_t CVALUE::SizeOfType(VALUETYPE type, const void* data) noexcept {
  switch (type) {
    case VALUETYPESHORT:
    case VALUETYPEUSHORT: return sizeof(short);
    case VALUETYPELONG:
    case VALUETYPEULONG:
    case VALUETYPETIME:
    case VALUETYPEBOOL: return sizeof(long);
    case VALUETYPEDATE: return sizeof(CDATE);
    // "abc" takes 4 bytes. A null pointer takes 1, which CopyOrZero clears to make the empty text.
    case VALUETYPESTRING: return TextOrEmpty(static_cast<const char*>(data)).size() + 1;
    case VALUETYPEFLOAT: return sizeof(float);
    case VALUETYPEDOUBLE: return sizeof(double);
    case VALUETYPEDATETIME: return sizeof(CDATETIME);
    case VALUETYPEOBJECT: return sizeof(void*);
    case VALUETYPEGUID: return sizeof(GUID);
    default: return 0;
  }
}

bool CVALUE::IsHeapType(VALUETYPE type) noexcept {
  switch (type) {
    case VALUETYPESHORT:
    case VALUETYPEUSHORT:
    case VALUETYPELONG:
    case VALUETYPEULONG:
    case VALUETYPETIME:
    case VALUETYPEBOOL: return false;
    default: return true;
  }
}

void CVALUE::Init(VALUETYPE type, const void* data) {
  // The enum rests on an unsigned DWORD, so one comparison with the last kind catches each number
  // that is no kind.
  if (type > VALUETYPEGUID) Raise(kErrorWrongValueType);

  if (OwnsBlock(type)) {
    const size_t size = SizeOfType(type, data);
    Data.Block = std::malloc(size);
    if (!Data.Block) Raise(kErrorOutOfMemory);
    CopyOrZero(Data.Block, data, size);
  } else if (type == VALUETYPEOBJECT) {
    Data.Object = static_cast<CSHAREOBJECT*>(const_cast<void*>(data));
    // This reference belongs to the value, and Clear gives it back.
    if (Data.Object) Data.Object->AddRef();
  } else if (type == VALUETYPESHORT) {
    // Widened to the long with its sign, while a WORD is widened with zeros. Reads and comparisons
    // use the low 16 bits only.
    Data.Word = Load<short>(data);
  } else if (type == VALUETYPEUSHORT) {
    Data.Word = Load<WORD>(data);
  } else if (type != VALUETYPEUNKNOWN) {
    // Long, unsigned long, time and flag all have the size of a long, so their bits pass through
    // unchanged.
    Data.Word = Load<long>(data);
  }
  // Set last: until the datum is in place, the value still counts as null.
  Type = type;
}

// Type and Data keep their old contents, so the value must not be used afterwards until both are
// set again.
void CVALUE::Clear() noexcept {
  if (OwnsBlock(Type)) std::free(Data.Block);
  if (Type == VALUETYPEOBJECT && Data.Object) Data.Object->Release();
}

CVALUE& CVALUE::Assign(VALUETYPE type, const void* data) {
  // The order matters: GetSize raises for the null value, which OwnsBlock has ruled out by then.
  // "abc" over "xyz" reuses the block of 4 bytes, "abcd" needs a new one.
  if (type == Type && OwnsBlock(type) && GetSize() == SizeOfType(type, data)) {
    CopyOrZero(Data.Block, data, GetSize());
  } else {
    // The old datum leaves with `incoming`: `data` may be a part of it.
    CVALUE incoming(type, data);
    // Whatever can raise has happened by now, so a failed assignment has changed nothing.
    std::swap(Type, incoming.Type);
    std::swap(Data, incoming.Data);
  }
  return *this;
}

void CVALUE::SetType(VALUETYPE type) {
  if (type != Type) Assign(type, nullptr);
}

void CVALUE::Expect(VALUETYPE type) const {
  if (type != Type) Raise(kErrorWrongValueType);
}

const void* CVALUE::GetDatum() const noexcept {
  // The object itself, not the address of the field, because that is what Init expects when a
  // value is copied.
  if (Type == VALUETYPEOBJECT) return Data.Object;
  // The low half of the word comes first, so its address serves for 16 bits too.
  return IsHeapType(Type) ? Data.Block : &Data.Word;
}

// Expect checks the kind alone, so DATUM must be the type that the kind stores, or Load would read
// the wrong number of bytes.
template <class DATUM>
DATUM CVALUE::Read(VALUETYPE type) const {
  Expect(type);
  return Load<DATUM>(GetDatum());
}

short CVALUE::GetShort() const { return Read<short>(VALUETYPESHORT); }
WORD CVALUE::GetUShort() const { return Read<WORD>(VALUETYPEUSHORT); }
long CVALUE::GetLong() const { return Read<long>(VALUETYPELONG); }
DWORD CVALUE::GetULong() const { return Read<DWORD>(VALUETYPEULONG); }
BOOL CVALUE::GetBool() const { return Read<BOOL>(VALUETYPEBOOL); }
float CVALUE::GetFloat() const { return Read<float>(VALUETYPEFLOAT); }
double CVALUE::GetDouble() const { return Read<double>(VALUETYPEDOUBLE); }
GUID CVALUE::GetGuid() const { return Read<GUID>(VALUETYPEGUID); }
CDATETIME CVALUE::GetDateTime() const { return Read<CDATETIME>(VALUETYPEDATETIME); }
CTIMESPAN CVALUE::GetTimeSpan() const { return CTIMESPAN(Read<long>(VALUETYPETIME)); }

CDATE CVALUE::GetDate() const {
  return Type == VALUETYPEDATETIME ? GetDateTime().GetDate() : Read<CDATE>(VALUETYPEDATE);
}

CTIME CVALUE::GetTime() const {
  // The CTIME constructor wraps the span: -1 second reads as 23:59:59. A kind that holds no time
  // raises in GetTimeSpan.
  return Type == VALUETYPEDATETIME ? GetDateTime().GetTime() : CTIME(GetTimeSpan());
}

const char* CVALUE::GetStringPtr() const {
  Expect(VALUETYPESTRING);
  return static_cast<const char*>(Data.Block);
}

CSHAREOBJECT* CVALUE::GetObject() const {
  Expect(VALUETYPEOBJECT);
  return Data.Object;
}

const void* CVALUE::GetDataPtr() const {
  // Only the null value is refused. An object value without an object passes and gives a null
  // pointer.
  if (IsNull()) Raise(kErrorWrongValueType);
  return GetDatum();
}

size_t CVALUE::GetSize() const { return SizeOfType(Type, GetDataPtr()); }

bool operator==(const CVALUE& a, const CVALUE& b) {
  if (a.GetType() != b.GetType()) return false;
  switch (a.GetType()) {
    case VALUETYPEUNKNOWN: return true;
    // Texts may differ in length, and memcmp over the size of `a` could run past a shorter block
    // of `b`.
    case VALUETYPESTRING: return a == b.GetStringPtr();
    // Compared by address, since GetDataPtr would give memcmp the contents of the objects, or
    // null.
    case VALUETYPEOBJECT: return a == b.GetObject();
    default: return std::memcmp(a.GetDataPtr(), b.GetDataPtr(), a.GetSize()) == 0;
  }
}

// The kind counts as well as the number: a short 5 does not equal a long 5. The temporaries here
// and below hold their datum in the word, so they cannot run out of memory.
bool operator==(const CVALUE& value, short number) { return value == CVALUE(number); }
bool operator==(const CVALUE& value, WORD number) { return value == CVALUE(number); }
bool operator==(const CVALUE& value, long number) { return value == CVALUE(number); }
bool operator==(const CVALUE& value, DWORD number) { return value == CVALUE(number); }
bool operator==(const CVALUE& value, const CTIMESPAN& span) { return value == CVALUE(span); }

bool operator==(const CVALUE& value, float number) {
  // Compared as numbers, unlike two values: a NaN equals nothing here, and 0.0 equals -0.0.
  return value.GetType() == VALUETYPEFLOAT && value.GetFloat() == number;
}

bool operator==(const CVALUE& value, double number) {
  return value.GetType() == VALUETYPEDOUBLE && value.GetDouble() == number;
}

bool operator==(const CVALUE& value, const char* text) {
  // A null `text` equals a value that holds the empty text, but not the null value.
  return value.GetType() == VALUETYPESTRING && value.GetStringPtr() == TextOrEmpty(text);
}

bool operator==(const CVALUE& value, const CDATE& date) {
  const VALUETYPE type = value.GetType();
  // A date-time matches on its date alone, whatever its time.
  return (type == VALUETYPEDATE || type == VALUETYPEDATETIME) && value.GetDate() == date;
}

bool operator==(const CVALUE& value, const CTIME& time) {
  const VALUETYPE type = value.GetType();
  // GetTime wraps, so a span of 90000 seconds equals 01:00:00.
  return (type == VALUETYPETIME || type == VALUETYPEDATETIME) && value.GetTime() == time;
}

bool operator==(const CVALUE& value, const GUID& guid) {
  return value.GetType() == VALUETYPEGUID && value.GetGuid() == guid;
}

bool operator==(const CVALUE& value, const CSHAREOBJECT* object) {
  // A null `object` matches an object value that holds none, but not the null value.
  return value.GetType() == VALUETYPEOBJECT && value.GetObject() == object;
}

}  // namespace QzCore
