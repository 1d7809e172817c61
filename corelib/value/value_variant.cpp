#include <string_view>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/text/utf16.h"
#include "corelib/value/value.h"

#include <comdef.h>

namespace QzCore {

namespace {

void RunGuarded(CACTIONREF body) {
  const FAILINFO failure = Guard(body);
  if (failure.Failed()) throw failure;
}

double ChangeToDouble(const VARIANT& variant) {
  VARIANT changed = {};
  // The source is only read, whatever the declaration says.
  _com_util::CheckError(VariantChangeType(&changed, const_cast<VARIANT*>(&variant), 0, VT_R8));
  return V_R8(&changed);
}

BSTR AllocateBstr(const char* text) {
  const BSTR allocated = SysAllocString(ToUtf16(text, CP_ACP).c_str());
  if (!allocated) _com_issue_error(E_OUTOFMEMORY);
  return allocated;
}

CVALUE ReadVariant(const VARIANT* variant) {
  switch (V_VT(variant)) {
    case VT_EMPTY:
    case VT_NULL: return {};
    case VT_I2: return CVALUE(V_I2(variant));
    case VT_UI2: return CVALUE(V_UI2(variant));
    case VT_I4: return CVALUE(V_I4(variant));
    case VT_INT: return CVALUE(long{V_INT(variant)});
    case VT_UI4: return CVALUE(V_UI4(variant));
    case VT_R4: return CVALUE(V_R4(variant));
    case VT_R8: return CVALUE(V_R8(variant));
    case VT_DECIMAL:
    case VT_I8: return CVALUE(ChangeToDouble(*variant));
    case VT_DATE: return CVALUE(CDATE::FromOleDate(V_DATE(variant)));
    case VT_BSTR: return CVALUE(FromUtf16(V_BSTR(variant) ? V_BSTR(variant) : L"", CP_ACP));
    case VT_LPSTR: return CVALUE(VALUETYPESTRING, V_BYREF(variant));
    default: Raise(kErrorWrongValueType);
  }
}

// Returns the type of what it has stored.
VARTYPE WriteContent(const CVALUE& value, VARIANT* variant) {
  switch (value.GetType()) {
    case VALUETYPESHORT: V_I2(variant) = value.GetShort(); return VT_I2;
    case VALUETYPEUSHORT: V_UI2(variant) = value.GetUShort(); return VT_UI2;
    case VALUETYPELONG: V_I4(variant) = value.GetLong(); return VT_I4;
    case VALUETYPEULONG: V_UI4(variant) = value.GetULong(); return VT_UI4;
    case VALUETYPEBOOL: V_INT(variant) = value.GetBool(); return VT_INT;
    case VALUETYPEFLOAT: V_R4(variant) = value.GetFloat(); return VT_R4;
    case VALUETYPEDOUBLE: V_R8(variant) = value.GetDouble(); return VT_R8;
    case VALUETYPEDATE: V_DATE(variant) = value.GetDate().ToOleDate(); return VT_DATE;
    case VALUETYPETIME: V_R8(variant) = value.GetTime().ToOleDate(); return VT_R8;
    case VALUETYPEDATETIME: V_R8(variant) = value.GetDateTime().ToOleDate(); return VT_R8;
    case VALUETYPESTRING: V_BSTR(variant) = AllocateBstr(value.GetStringPtr()); return VT_BSTR;
    default: Raise(kErrorWrongValueType);
  }
}

std::string_view BytesOf(BSTR text) {
  return {reinterpret_cast<const char*>(text), SysStringByteLen(text)};
}

// `own` has one of the types that WriteContent gives.
bool AreEqual(const VARIANT* own, const VARIANT* other) {
  if (V_VT(own) != V_VT(other)) return false;
  switch (V_VT(own)) {
    case VT_I2:
    case VT_UI2: return V_I2(own) == V_I2(other);
    case VT_R4: return V_R4(own) == V_R4(other);
    case VT_R8:
    case VT_DATE: return V_R8(own) == V_R8(other);
    case VT_BSTR: return BytesOf(V_BSTR(own)) == BytesOf(V_BSTR(other));
    default: return V_I4(own) == V_I4(other);
  }
}

}  // namespace

CVALUE& CVALUE::AssignFromVariant(const VARIANT& variant) {
  RunGuarded([&] { *this = ReadVariant(&variant); });
  return *this;
}

VARIANT* CVALUE::ToVariant(VARIANT* out) const {
  _variant_t built;
  RunGuarded([&] {
    V_VT(&built) = WriteContent(*this, &built);
    *out = built;
  });
  V_VT(&built) = VT_EMPTY;  // `out` owns the content now
  return out;
}

VARIANT CVALUE::GetVariant() const {
  VARIANT variant;
  return *ToVariant(&variant);
}

bool operator==(const CVALUE& value, const VARIANT& variant) {
  _variant_t own;
  bool equal = false;
  Guard([&] { equal = AreEqual(value.ToVariant(&own), &variant); });
  return equal;
}

}  // namespace QzCore
