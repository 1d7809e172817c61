#pragma once

#include <array>

#include "corelib/failure/fail_info.h"
#include "setupmodule/record_block.h"
#include "setupmodule/records/records.h"

// One path for each record.
struct RECORDPATHS {
  const char* Product;
  const char* Company;
  const char* Contact;
};

// The personalisation in memory, behind the exports of setupmodule.h, which says what each step
// does for the caller. A step runs under the guard and returns its failure; the message id of an
// installation error is one of resources/string_ids.h. No file stays open after a step.
class CSTORE {
 public:
  QzCore::FAILINFO Load(const RECORDPATHS& sources, DWORD* updateMode);
  QzCore::FAILINFO Prepare(const RECORDPATHS& destinations, const char* minimumVersion,
                           const char* alternativeCompany, const char* alternativeContact);
  QzCore::FAILINFO Save();
  void Free();

  void GetField(short controlId, char* destination) const;
  void SetField(short controlId, const char* text);

 private:
  // Only kPrepared allows writing: in any other state a block may hold something that is not the
  // customer's record, or the destinations may be somebody else's.
  enum class STATE { kClosed, kLoaded, kPrepared };

  using PATH = std::array<char, 256>;
  struct PATHS {
    // Raises `error` when one is null or too long.
    void Assign(const RECORDPATHS& paths, short error);

    PATH Product, Company, Contact;
  };

  void LoadInstalledRecords();
  void CheckInstalledProduct(const char* minimumVersion) const;
  void TakeAlternatives(const char* company, const char* contact);
  bool HasFields() const { return Company.Exists() && Contact.Exists(); }

  CRECORDBLOCK<CompanyRecord> Company;
  CRECORDBLOCK<ProductRecord> Product;
  CRECORDBLOCK<ContactRecord> Contact;
  CRECORDBLOCK<ProductRecord> InstalledProduct;
  // Once an installation has turned out to be an update it stays one, even through Free.
  bool UpdateMode = false;
  PATHS Destinations{};
  STATE State = STATE::kClosed;
};
