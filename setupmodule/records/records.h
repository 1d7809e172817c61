// The three records of a personalisation, each a row of fixed-width text slots (see slot.h). A slot
// that we do not interpret is named after its offset, and is carried through like the others.
#pragma once

#include <span>

// Which product is installed.
struct ProductRecord {
  char Header[26];
  char Reserved26[2][11];
  char Reserved48[5];
  char WriteCount[5];  // a decimal number
  char Reserved58[71];
  char Reserved129[16];
  char Reserved145[11];
  char Reserved156[5];
  char Reserved161[60][6];
  char Reserved521[30][10];
  char ProductCode[21];
  char ProductVersion[21];
  char Reserved863[3][21];
};

// The company's identity.
struct CompanyRecord {
  char Header[26];
  char Reserved26[11];
  char Reserved37[2][5];
  char CompanyName1[36];
  char CompanyName2[36];
  char Address1[36];
  char Address2[36];
  char PostCode[11];
  char City[31];
  char Country[31];
  char Phone[21];
  char Fax[21];
  char NafCode[11];
  char Reserved317[11];
  char Siret[21];
  char Field14[21];  // stored as it is, so a file may leave it without a NUL
  char Field15[11];
  char Reserved381[10][21];
};

// The manager, the user, the accountant, the bank, and the choices made in the lists.
struct ContactRecord {
  char Header[26];
  char Reserved26[11];
  char LegalStatus[4];
  char ManagerCivility[4];
  char ManagerLastName[22];
  char ManagerFirstName[22];
  char ManagerEmail[42];
  char UserCivility[4];
  char UserLastName[22];
  char UserFirstName[22];
  char UserEmail[42];
  char UserJobFunction[4];
  char AccountantCompanyName1[34];
  char AccountantCompanyName2[34];
  char AccountantAddress1[34];
  char AccountantAddress2[34];
  char AccountantPostCode[10];
  char AccountantCity[34];
  char AccountantCountry[32];
  char AccountantPhone[16];
  char AccountantFax[16];
  char AccountantEmail[42];
  char BankCompanyName1[34];
  char BankCompanyName2[34];
  char BankAddress1[34];
  char BankAddress2[34];
  char BankPostCode[10];
  char BankCity[34];
  char BankCountry[32];
  char BankPhone[16];
  char Reserved739[16];
  char AccountantCode[12];
  char Turnover[4];
  char HeadCount[4];
  char CustomerCode[14];
  char Reserved789[16];
  char Reserved805[10][22];
};

static_assert(sizeof(ProductRecord) == 926);
static_assert(sizeof(CompanyRecord) == 591);
static_assert(sizeof(ContactRecord) == 1025);

// Convert every slot to memory form, in place. False, with the record half converted, when a length
// byte exceeds its slot.
bool ProductRecordToAnsi(ProductRecord& record);
bool CompanyRecordToAnsi(CompanyRecord& record);
bool ContactRecordToAnsi(ContactRecord& record);

// Convert every slot to disk form, in place.
void ProductRecordToOem(ProductRecord& record);
void CompanyRecordToOem(CompanyRecord& record);
void ContactRecordToOem(ContactRecord& record);

// The bytes of a record.
template <class RECORD>
std::span<char, sizeof(RECORD)> BytesOf(RECORD& record) {
  return std::span<char, sizeof(RECORD)>(reinterpret_cast<char*>(&record), sizeof(RECORD));
}
