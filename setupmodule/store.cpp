#include "setupmodule/store.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/text/bounded_copy.h"
#include "setupmodule/fields.h"
#include "setupmodule/records/record_file.h"
#include "setupmodule/records/slot.h"
#include "setupmodule/resources/string_ids.h"

using namespace QzCore;

namespace {

void Require(bool condition, short error) {
  if (!condition) Raise(error);
}

// A path is never cut to fit: the rest could name another file. One backslash at its end names
// the same file, so it is dropped before the path is measured.
void CopyPath(std::span<char> copy, const char* path, short error) {
  Require(path != nullptr, error);
  std::string_view text = path;
  if (text.ends_with('\\')) text.remove_suffix(1);
  Require(text.size() < copy.size(), error);
  CopyBounded(copy.data(), copy.size() - 1, text);
}

void CountWrite(ProductRecord& product) {
  constexpr long kMaxCount = 9999;
  const long count = std::min(std::strtol(product.WriteCount, nullptr, 10) + 1, kMaxCount);
  char digits[sizeof product.WriteCount];
  SetSlotText(product.WriteCount, {digits, std::to_chars(digits, std::end(digits), count).ptr});
}

// Replaces `record` with the alternative when there is one and the destination cannot be read.
// Whatever a readable destination holds, it is about to receive what the user typed.
template <class RECORD>
bool TakeAlternative(RECORD& record, const char* destination, const char* alternative,
                     bool (*read)(const char*, RECORD&)) {
  RECORD scratch;
  return *alternative != '\0' && !IsFileReadable(destination, BytesOf(scratch)) &&
         read(alternative, record);
}

}  // namespace

void CSTORE::PATHS::Assign(const RECORDPATHS& paths, short error) {
  CopyPath(Product, paths.Product, error);
  CopyPath(Company, paths.Company, error);
  CopyPath(Contact, paths.Contact, error);
}

FAILINFO CSTORE::Load(const RECORDPATHS& sources, DWORD* updateMode) {
  constexpr short kError = IDS_SOURCE_UNREADABLE;
  CFILE productFile;
  CFILE companyFile;
  CFILE contactFile;
  return Guard([&] {
    Free();
    Require(updateMode != nullptr, kError);
    *updateMode = 0;
    Require(Company.Allocate() && Product.Allocate() && Contact.Allocate(), kError);

    PATHS paths;
    paths.Assign(sources, kError);
    Require(productFile.Open(paths.Product.data(), kFileReadExclusive), kError);
    if (!companyFile.Open(paths.Company.data(), kFileReadExclusive) ||
        !contactFile.Open(paths.Contact.data(), kFileReadExclusive)) {
      UpdateMode = true;
    }

    Require(ReadRecord(productFile, *Product), kError);
    if (!UpdateMode) {
      Require(ReadRecord(companyFile, *Company) && ReadRecord(contactFile, *Contact), kError);
    }
    *updateMode = UpdateMode;
    State = STATE::kLoaded;
  });
}

FAILINFO CSTORE::Prepare(const RECORDPATHS& destinations, const char* minimumVersion,
                         const char* alternativeCompany, const char* alternativeContact) {
  constexpr short kError = IDS_DESTINATION_UNWRITABLE;
  return Guard([&] {
    Require(State != STATE::kClosed, kError);
    State = STATE::kLoaded;
    Destinations.Assign(destinations, kError);

    if (UpdateMode) {
      Require(minimumVersion != nullptr, kError);
      LoadInstalledRecords();
    } else {
      TakeAlternatives(alternativeCompany, alternativeContact);
    }
    // From here on the records are the customer's, so an installer may overrule the check.
    State = STATE::kPrepared;
    if (UpdateMode) CheckInstalledProduct(minimumVersion);
  });
}

void CSTORE::LoadInstalledRecords() {
  Require(InstalledProduct.Allocate(), kErrorOutOfMemory);
  Require(ReadProductRecord(Destinations.Product.data(), *InstalledProduct) &&
              ReadCompanyRecord(Destinations.Company.data(), *Company) &&
              ReadContactRecord(Destinations.Contact.data(), *Contact),
          IDS_NOT_INSTALLED);
}

void CSTORE::CheckInstalledProduct(const char* minimumVersion) const {
  Require(GetSlotText(InstalledProduct->ProductCode) == GetSlotText(Product->ProductCode),
          IDS_OTHER_PRODUCT);

  // Versions are ordered as texts, so "9.00" is later than "12.00". Installed products rely on it.
  const std::string_view installed = GetSlotText(InstalledProduct->ProductVersion);
  Require(installed >= minimumVersion, IDS_PRODUCT_TOO_OLD);
  Require(installed <= GetSlotText(Product->ProductVersion), IDS_PRODUCT_TOO_NEW);
}

void CSTORE::TakeAlternatives(const char* company, const char* contact) {
  // Both are measured before either is taken. A null one is none, as an empty one is.
  PATH companyPath{};
  PATH contactPath{};
  if (company) CopyPath(companyPath, company, IDS_DESTINATION_UNWRITABLE);
  if (contact) CopyPath(contactPath, contact, IDS_DESTINATION_UNWRITABLE);

  TakeAlternative(*Company, Destinations.Company.data(), companyPath.data(), ReadCompanyRecord);

  const ContactRecord source = *Contact;
  if (TakeAlternative(*Contact, Destinations.Contact.data(), contactPath.data(),
                      ReadContactRecord)) {
    SetSlotText(Contact->Reserved26, GetSlotText(source.Reserved26));
  }
}

FAILINFO CSTORE::Save() {
  constexpr short kError = IDS_DESTINATION_UNWRITABLE;
  return Guard([&] {
    Require(State == STATE::kPrepared, kError);

    // An update keeps everything else of the installed record, its write count too.
    if (UpdateMode) {
      SetSlotText(InstalledProduct->ProductCode, GetSlotText(Product->ProductCode));
      SetSlotText(InstalledProduct->ProductVersion, GetSlotText(Product->ProductVersion));
    }
    CountWrite(*Product);

    const ProductRecord& product = UpdateMode ? *InstalledProduct : *Product;
    Require(WriteProductRecord(Destinations.Product.data(), product) &&
                WriteCompanyRecord(Destinations.Company.data(), *Company) &&
                WriteContactRecord(Destinations.Contact.data(), *Contact),
            kError);
  });
}

void CSTORE::Free() {
  State = STATE::kClosed;
  Destinations = {};
  Company.Free();
  Product.Free();
  InstalledProduct.Free();
  Contact.Free();
}

void CSTORE::GetField(short controlId, char* destination) const {
  if (!destination) return;

  CompanyRecord noCompany{};
  ContactRecord noContact{};
  const std::span<const char> field = HasFields() ? FindField(controlId, *Company, *Contact)
                                                  : FindField(controlId, noCompany, noContact);
  if (!field.empty()) CopyBounded(destination, field.size() - 1, GetSlotText(field));
}

void CSTORE::SetField(short controlId, const char* text) {
  if (!text || !HasFields()) return;

  const std::span<char> field = FindField(controlId, *Company, *Contact);
  if (!field.empty()) SetSlotText(field, {text, strnlen(text, field.size() - 1)});
}
