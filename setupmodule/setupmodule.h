// The exports of setupmodule.dll, for callers in C or C++. It needs Windows Vista or later.
//
// Names are undecorated, the caller removes the arguments (__cdecl), and texts are NUL-terminated
// ANSI. Call from one thread at a time, and keep the library loaded from PersoAlloc to PersoFree.
// No export lets an exception out, and none crashes on a null pointer.
//
// One personalisation is:
//
//   PersoAlloc                   read the records that came with the installer
//   SocieteGet, SocieteSet, ...  show the wizard pages
//   PersoMajAlloc                name the destination files; in an update, read and check them
//   PersoClose                   write them
//   PersoFree                    always, also after a failure
//
// When PersoAlloc, PersoMajAlloc or PersoClose fails, it first shows the user a message box. The
// numbers 3010 to 3019 below are the ids of its texts in the library's string table.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Results of PersoAlloc, PersoMajAlloc and PersoClose.
#define PERSO_FAILED 0
#define PERSO_OK 1
#define PERSO_NOT_INSTALLED 2

// Bytes that are enough for any field, and for any entry of a list.
#define PERSO_FIELD_BUFFER_SIZE 42
#define PERSO_LIST_BUFFER_SIZE 256

// Every field, as FIELD(control id, name, capacity in characters). The ids are those of the
// controls on the library's dialog templates 3000, 4200, 4300 and 4400; 14 and 15 have no control.
// clang-format off
#define PERSO_FIELDS(FIELD) \
  FIELD(14, Field14, 20) \
  FIELD(15, Field15, 10) \
  FIELD(1000, CompanyName1, 35) \
  FIELD(1001, CompanyName2, 35) \
  FIELD(1002, Address1, 35) \
  FIELD(1003, Address2, 35) \
  FIELD(1004, PostCode, 10) \
  FIELD(1005, Country, 30) \
  FIELD(1006, Siret, 20) \
  FIELD(1007, NafCode, 10) \
  FIELD(1008, City, 30) \
  FIELD(1009, Phone, 20) \
  FIELD(1010, Fax, 20) \
  FIELD(1011, HeadCount, 3) \
  FIELD(1012, CustomerCode, 13) \
  FIELD(1013, LegalStatus, 3) \
  FIELD(1014, Turnover, 3) \
  FIELD(4201, ManagerCivility, 3) \
  FIELD(4202, ManagerLastName, 21) \
  FIELD(4203, ManagerFirstName, 21) \
  FIELD(4204, ManagerEmail, 41) \
  FIELD(4205, UserCivility, 3) \
  FIELD(4206, UserLastName, 21) \
  FIELD(4207, UserFirstName, 21) \
  FIELD(4208, UserEmail, 41) \
  FIELD(4209, UserJobFunction, 3) \
  FIELD(4306, AccountantCode, 11) \
  FIELD(4308, AccountantCompanyName1, 33) \
  FIELD(4310, AccountantCompanyName2, 33) \
  FIELD(4312, AccountantAddress1, 33) \
  FIELD(4314, AccountantAddress2, 33) \
  FIELD(4316, AccountantPostCode, 9) \
  FIELD(4318, AccountantCity, 33) \
  FIELD(4320, AccountantCountry, 31) \
  FIELD(4322, AccountantPhone, 15) \
  FIELD(4324, AccountantFax, 15) \
  FIELD(4326, AccountantEmail, 41) \
  FIELD(4405, BankCompanyName1, 33) \
  FIELD(4407, BankCompanyName2, 33) \
  FIELD(4409, BankAddress1, 33) \
  FIELD(4411, BankAddress2, 33) \
  FIELD(4413, BankPostCode, 9) \
  FIELD(4415, BankCity, 33) \
  FIELD(4417, BankCountry, 31) \
  FIELD(4419, BankPhone, 15)
// clang-format on

// ---- The personalisation store ----

// Reads the three source records, dropping whatever the store held. One backslash at the end of a
// path is ignored; the rest has at most 255 characters.
//
// When the company or the contact file does not open, the installation is an update: *updateMode
// is 1, else 0. It then stays an update for as long as the library is loaded, and the fields are
// empty until PersoMajAlloc has read them from the installed product.
//
// PERSO_FAILED (3010): a null argument, a path that is too long, no product file, or a record that
// is unreadable, short or damaged.
unsigned long __cdecl PersoAlloc(const char* product, const char* company, const char* contact,
                                 unsigned long* updateMode);

// Copies a field into `destination`, which must hold the field's capacity and one byte more. The
// text is empty while there are no records. An unknown id leaves `destination` as it was.
void __cdecl SocieteGet(short controlId, char* destination);

// Stores as much of `text` as the field's capacity allows. Does nothing for an unknown id, or while
// there are no records. The files keep only characters that the OEM code page has.
void __cdecl SocieteSet(short controlId, const char* text);

// Names the destination files, under the same rules as the paths of PersoAlloc.
//
// In a first installation, when the company or contact destination cannot be read and its
// alternative file can, that file's record replaces the one in memory. An alternative may be null
// or empty, and otherwise follows the rules of a path too. `minimumVersion` is not used.
//
// In an update the installed records are read from the destinations, and replace every field: set
// fields after this call to change them. The installed product must have the same code, and a
// version from `minimumVersion` to the new one. Versions are ordered as texts: "9.00" > "12.00".
//
// PERSO_NOT_INSTALLED (3019): an installed record is missing, unreadable, short or damaged.
// PERSO_FAILED: another product (3016), too old (3017), too new (3018); or no successful
// PersoAlloc, a destination that is null or too long, an alternative that is too long in a first
// installation, or an update with a null `minimumVersion` (3013).
unsigned long __cdecl PersoMajAlloc(const char* product, const char* company, const char* contact,
                                    const char* minimumVersion, const char* alternativeCompany,
                                    const char* alternativeContact);

// Writes the product, company and contact destinations in that order. They must exist. An update
// keeps the installed product record, with the new code and version.
//
// PERSO_FAILED (3013): a file could not be written, and keeps its old record (unless its disk
// failed so that even the old bytes could not be put back), those before it stay written and those
// after it are not written; or nothing was written, because the last PersoMajAlloc since PersoAlloc
// did not get its paths and records. It did get them when it refused with 3016, 3017 or 3018, so
// the caller can overrule those.
unsigned long __cdecl PersoClose(void);

// Releases the records and forgets the destinations. Harmless at any time.
void __cdecl PersoFree(void);

// ---- The wizard pages ----

// Put entry `index` of a drop-down list into `buffer`, of PERSO_LIST_BUFFER_SIZE bytes, and return
// 1. Past the last entry they return 0 and leave `buffer` as it was. Entry 0 is empty, except in
// the head counts.
unsigned long __cdecl PersoGetStatutStr(short index, char* buffer);           // 1013: 0 to 8
unsigned long __cdecl PersoGetCiviliteStr(short index, char* buffer);         // 4201, 4205: 0 to 3
unsigned long __cdecl PersoGetFonctionStr(short index, char* buffer);         // 4209: 0 to 10
unsigned long __cdecl PersoGetNbreSalarieStr(short index, char* buffer);      // 1011: 0 to 13
unsigned long __cdecl PersoGetChiffreAffairesStr(short index, char* buffer);  // 1014: 0 to 9

// 1 when `text` is a SIREN (9 digits) or starts with a SIRET (14 digits) whose check digit is
// right, else 0.
long __cdecl VerifSIRETPERSO(const char* text);

// ---- Installation services (no message box) ----

// Lets the local Users group read, write, execute and delete `path` and what lies below it, on top
// of what its access list grants (a path without a list, open to all, gets one). 1 on success; 0,
// with the rights unchanged, on any failure.
short __cdecl FileSetRights(const char* path);

// Registers a type library, with its folder as the help folder, and returns the HRESULT. A path of
// more than 259 characters is refused.
long __cdecl RegisterTLB(const char* path);

// The version that tervalo.dorin.interface.dll reports; 0 when the normal library search does not
// find it, or it lacks its export or crashes.
unsigned long __cdecl GetVersInterface(void);

#ifdef __cplusplus
}
#endif
