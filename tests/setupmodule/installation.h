// The stage for the tests of the built library: a scratch folder, a freshly loaded setupmodule.dll
// (so no update mode is left from another test), and a user who reads and closes message boxes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "examples/setup_library.h"
#include "setupmodule/records/record_file.h"
#include "setupmodule/records/slot.h"
#include "tests/support/testing.h"

inline const std::string kText3010 =
    "Erreur d'installation 3001, veuillez contacter l'assistance !";
inline const std::string kText3013 =
    "Erreur d'installation 3004, veuillez contacter l'assistance !";
inline const std::string kText3019 = "Le produit n'est pas installé !";

// The bytes of each file in and below the current folder, by relative path.
using FILES = std::map<std::string, std::string>;
// Fails the test when a file is still open.
FILES ReadAllFiles();

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

// The last-access and last-write times of a file, in units of 100 ns. Wine keeps no creation time
// that it is given.
struct FILETIMES {
  ULONGLONG Accessed, Written;
  bool operator==(const FILETIMES&) const = default;
};
doctest::String toString(const FILETIMES& times);
FILETIMES TimesOf(const char* path);
void SetTimes(const char* path, const FILETIMES& times);

// Create a file; the company and contact records differ by the texts of controls 1000 and 4202.
void MakeProduct(const char* path, const char* version, const char* writeCount = "7",
                 const char* code = "COMPTA");
void MakeCompany(const char* path, const char* name);
void MakeContact(const char* path, const char* name, const char* reserved = "");

// Fail the test when the file cannot be read.
ProductRecord ProductIn(const char* path);
CompanyRecord CompanyIn(const char* path);
ContactRecord ContactIn(const char* path);

// A new, empty current folder for a scope.
class CSCRATCHFOLDER {
 public:
  CSCRATCHFOLDER();
  ~CSCRATCHFOLDER();

  // With a backslash at its end.
  std::string Folder;
};

// Makes media\ (version 12.00) and installed\ (11.50), each with product.rec, company.rec and
// contact.rec, whose names are "media" and "installed".
class CINSTALLATION : public CSCRATCHFOLDER, public CSETUPLIBRARY {
 public:
  static constexpr const char* kMedia[] = {"media\\product.rec", "media\\company.rec",
                                           "media\\contact.rec"};
  static constexpr const char* kInstalled[] = {"installed\\product.rec", "installed\\company.rec",
                                               "installed\\contact.rec"};
  enum { kProduct, kCompany, kContact };

  CINSTALLATION();
  // Fails the test for a message box that it did not ask about, or a file left open.
  ~CINSTALLATION();

  // Leaves the product record alone on the media.
  static void MakeItAnUpdate();

  DWORD Load() { return PersoAlloc(kMedia[0], kMedia[1], kMedia[2], &UpdateMode); }
  DWORD Prepare(const char* minimum = "11.00", const char* company = nullptr,
                const char* contact = nullptr) const {
    return PersoMajAlloc(kInstalled[0], kInstalled[1], kInstalled[2], minimum, company, contact);
  }
  std::string Get(short controlId) const;

  // The texts of the message boxes since the last call, one to a line.
  static std::string Shown();

  DWORD UpdateMode = 99;

 private:
  HHOOK Hook;
};
