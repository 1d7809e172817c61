#pragma once

#include <iosfwd>
#include <string>

#include "corelib/object/share_object.h"
#include "corelib/platform/windows.h"
#include "corelib/time/date_time.h"

// Whoever builds or reads one includes <oleauto.h>.
using VARIANT = struct tagVARIANT;

namespace QzCore {

// The kinds of value, each with the type of its datum.
enum VALUETYPE : DWORD {
  VALUETYPEUNKNOWN = 0,    // none: the null value
  VALUETYPESHORT = 1,      // short
  VALUETYPEUSHORT = 2,     // WORD
  VALUETYPELONG = 3,       // long
  VALUETYPEULONG = 4,      // DWORD
  VALUETYPEDATE = 5,       // CDATE
  VALUETYPETIME = 6,       // long: the seconds of a CTIME or of a CTIMESPAN
  VALUETYPESTRING = 7,     // NUL-terminated text
  VALUETYPEFLOAT = 8,      // float
  VALUETYPEDOUBLE = 9,     // double
  VALUETYPEDATETIME = 10,  // CDATETIME
  VALUETYPEBOOL = 11,      // BOOL, kept as it is given
  VALUETYPEOBJECT = 12,    // CSHAREOBJECT, or null; the value holds a reference
  VALUETYPEGUID = 13,      // GUID
};

// One datum of any of those kinds. A value owns its datum, and never converts it to another kind.
//
//   CVALUE value(42L);  // a long; a plain 42 would be a BOOL
//   value = "text";
//   value.GetLong();    // raises kErrorWrongValueType
//
// A value may be assigned something that it owns itself. An assignment that fails, with
// kErrorOutOfMemory for instance, leaves it as it was.
class CVALUE {
 public:
  static const CVALUE NULLVALUE;
  static const CVALUE FALSEVALUE;
  static const CVALUE TRUEVALUE;

  constexpr CVALUE() noexcept = default;
  // `data` points at the datum: it is the text or the object itself for those two kinds. A null
  // pointer stands for the kind's zero: 0, the null date, the empty text, no object. A number that
  // is no VALUETYPE raises kErrorWrongValueType.
  CVALUE(VALUETYPE type, const void* data) { Init(type, data); }
  CVALUE(const CVALUE& other) : CVALUE(other.Type, other.GetDatum()) {}
  explicit CVALUE(short number) : CVALUE(VALUETYPESHORT, &number) {}
  explicit CVALUE(WORD number) : CVALUE(VALUETYPEUSHORT, &number) {}
  explicit CVALUE(long number) : CVALUE(VALUETYPELONG, &number) {}
  explicit CVALUE(DWORD number) : CVALUE(VALUETYPEULONG, &number) {}
  explicit CVALUE(float number) : CVALUE(VALUETYPEFLOAT, &number) {}
  explicit CVALUE(double number) : CVALUE(VALUETYPEDOUBLE, &number) {}
  constexpr explicit CVALUE(BOOL flag) noexcept : Type(VALUETYPEBOOL), Data{.Word = flag} {}
  explicit CVALUE(const char* text) : CVALUE(VALUETYPESTRING, text) {}
  explicit CVALUE(const std::string& text) : CVALUE(text.c_str()) {}
  explicit CVALUE(const CDATE& date) : CVALUE(VALUETYPEDATE, &date) {}
  explicit CVALUE(const CDATETIME& moment) : CVALUE(VALUETYPEDATETIME, &moment) {}
  explicit CVALUE(const CTIME& time) noexcept : CVALUE(CTIMESPAN(time.GetTotalSeconds())) {}
  explicit CVALUE(const CTIMESPAN& span) noexcept
      : Type(VALUETYPETIME), Data{.Word = span.GetTotalSeconds()} {}
  explicit CVALUE(const GUID& guid) : CVALUE(VALUETYPEGUID, &guid) {}
  explicit CVALUE(CSHAREOBJECT* object) : CVALUE(VALUETYPEOBJECT, object) {}
  explicit CVALUE(const VARIANT& variant) { InitFromVariant(variant); }
  ~CVALUE() { Clear(); }

  // --- Assignment. A datum of the same kind and size takes the place of the old one. ---

  CVALUE& Assign(VALUETYPE type, const void* data);
  CVALUE& operator=(const CVALUE& other) { return Assign(other.Type, other.GetDatum()); }
  CVALUE& operator=(short number) { return Assign(VALUETYPESHORT, &number); }
  CVALUE& operator=(WORD number) { return Assign(VALUETYPEUSHORT, &number); }
  CVALUE& operator=(long number) { return Assign(VALUETYPELONG, &number); }
  CVALUE& operator=(DWORD number) { return Assign(VALUETYPEULONG, &number); }
  CVALUE& operator=(float number) { return Assign(VALUETYPEFLOAT, &number); }
  CVALUE& operator=(double number) { return Assign(VALUETYPEDOUBLE, &number); }
  CVALUE& operator=(BOOL flag) { return Assign(VALUETYPEBOOL, &flag); }
  CVALUE& operator=(const char* text) { return Assign(VALUETYPESTRING, text); }
  CVALUE& operator=(const CDATE& date) { return Assign(VALUETYPEDATE, &date); }
  CVALUE& operator=(const CDATETIME& moment) { return Assign(VALUETYPEDATETIME, &moment); }
  CVALUE& operator=(const CTIME& time) { return *this = CVALUE(time); }
  CVALUE& operator=(const CTIMESPAN& span) { return *this = CVALUE(span); }
  CVALUE& operator=(const GUID& guid) { return Assign(VALUETYPEGUID, &guid); }
  CVALUE& operator=(CSHAREOBJECT* object) { return Assign(VALUETYPEOBJECT, object); }
  CVALUE& operator=(const VARIANT& variant) { return AssignFromVariant(variant); }

  // Becomes the zero of that kind, unless it has the kind already.
  void SetType(VALUETYPE type);
  // These two keep the kind.
  void SetData(const void* data) { Assign(Type, data); }
  void Reset() { SetData(nullptr); }

  // --- Reading. A getter raises kErrorWrongValueType for a value of another kind. ---

  VALUETYPE GetType() const noexcept { return Type; }
  bool IsNull() const noexcept { return Type == VALUETYPEUNKNOWN; }

  short GetShort() const;
  WORD GetUShort() const;
  long GetLong() const;
  DWORD GetULong() const;
  BOOL GetBool() const;
  float GetFloat() const;
  double GetDouble() const;
  // Lasts until the value changes.
  const char* GetStringPtr() const;
  std::string GetString() const { return GetStringPtr(); }
  GUID GetGuid() const;
  // Without a reference for the caller.
  CSHAREOBJECT* GetObject() const;
  CDATETIME GetDateTime() const;
  CTIMESPAN GetTimeSpan() const;
  // These two also read their part of a date-time. The seconds of a span wrap into the day.
  CDATE GetDate() const;
  CTIME GetTime() const;

  // The datum as Assign takes it, and its size. Both raise for the null value only.
  const void* GetDataPtr() const;
  size_t GetSize() const;

  // `data` matters for a text only, whose NUL counts. An object has the size of a pointer.
  static size_t SizeOfType(VALUETYPE type, const void* data) noexcept;
  // False for the kinds that live in the value itself, and so never allocate: the four integers,
  // times and flags.
  static bool IsHeapType(VALUETYPE type) noexcept;

  // --- OLE variants. The two directions are not inverses. ---
  //
  //   from VT_     kind       to VT_          from VT_            kind       to VT_
  //   EMPTY, NULL  null                       R4                  float      R4
  //   I2           short      I2              R8, DECIMAL, I8     double     R8
  //   UI2          WORD       UI2             DATE (its day)      date       DATE
  //   I4, INT      long       I4                                  time       R8 (an OLE date)
  //   UI4          DWORD      UI4                                 date-time  R8 (an OLE date)
  //   BSTR, LPSTR  text       BSTR                                flag       INT
  //
  // Any other type or kind raises kErrorWrongValueType. Whatever else fails, a fault included, is
  // raised as a FAILINFO too. A date or date-time goes out as its ToOleDate gives it: fields out of
  // range run on (31/11/2005 is 1 December), and outside the years 100 to 9999, which OLE dates
  // hold, it is 0.0, the null date.

  CVALUE& AssignFromVariant(const VARIANT& variant);
  // The same, for a value that holds nothing yet.
  void InitFromVariant(const VARIANT& variant) { AssignFromVariant(variant); }
  // Overwrites `out` without clearing it, and returns it; a failure leaves it untouched.
  VARIANT* ToVariant(VARIANT* out) const;
  // The caller clears the result.
  VARIANT GetVariant() const;

 private:
  union DATA {
    long Word;
    void* Block;
    CSHAREOBJECT* Object;
  };

  // Takes a datum without a look at what the value held; Clear lets go of one.
  void Init(VALUETYPE type, const void* data);
  void Clear() noexcept;

  void Expect(VALUETYPE type) const;
  const void* GetDatum() const noexcept;
  template <class DATUM>
  DATUM Read(VALUETYPE type) const;

  VALUETYPE Type = VALUETYPEUNKNOWN;
  DATA Data = {.Block = nullptr};
};

// Comparisons take their operands in either order, give operator!= too, and never raise.

// The same kind and the same bytes, or the same object. So a NaN equals itself, and 0.0 is not
// -0.0.
bool operator==(const CVALUE& a, const CVALUE& b);

// The getter of that type accepts the value, and its result equals the operand.
bool operator==(const CVALUE& value, short number);
bool operator==(const CVALUE& value, WORD number);
bool operator==(const CVALUE& value, long number);
bool operator==(const CVALUE& value, DWORD number);
bool operator==(const CVALUE& value, float number);
bool operator==(const CVALUE& value, double number);
bool operator==(const CVALUE& value, const char* text);
bool operator==(const CVALUE& value, const CDATE& date);
bool operator==(const CVALUE& value, const CTIME& time);
bool operator==(const CVALUE& value, const CTIMESPAN& span);
bool operator==(const CVALUE& value, const GUID& guid);
bool operator==(const CVALUE& value, const CSHAREOBJECT* object);

// GetVariant succeeds, and gives that type and that content.
bool operator==(const CVALUE& value, const VARIANT& variant);

// For diagnostics: "CVALUE(VALUETYPELONG,42)". A time is written both as "hh:mm:ss" and as a span,
// the numbers of a GUID in decimal and its last eight bytes in hexadecimal.
std::ostream& operator<<(std::ostream& stream, const CVALUE& value);

}  // namespace QzCore
