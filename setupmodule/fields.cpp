#include "setupmodule/fields.h"

std::span<char> FindField(short controlId, CompanyRecord& company, ContactRecord& contact) {
  switch (controlId) {
    case 14: return company.Field14;
    case 15: return company.Field15;
    case 1000: return company.CompanyName1;
    case 1001: return company.CompanyName2;
    case 1002: return company.Address1;
    case 1003: return company.Address2;
    case 1004: return company.PostCode;
    case 1005: return company.Country;
    case 1006: return company.Siret;
    case 1007: return company.NafCode;
    case 1008: return company.City;
    case 1009: return company.Phone;
    case 1010: return company.Fax;
    case 1011: return contact.HeadCount;
    case 1012: return contact.CustomerCode;
    case 1013: return contact.LegalStatus;
    case 1014: return contact.Turnover;
    case 4201: return contact.ManagerCivility;
    case 4202: return contact.ManagerLastName;
    case 4203: return contact.ManagerFirstName;
    case 4204: return contact.ManagerEmail;
    case 4205: return contact.UserCivility;
    case 4206: return contact.UserLastName;
    case 4207: return contact.UserFirstName;
    case 4208: return contact.UserEmail;
    case 4209: return contact.UserJobFunction;
    case 4306: return contact.AccountantCode;
    case 4308: return contact.AccountantCompanyName1;
    case 4310: return contact.AccountantCompanyName2;
    case 4312: return contact.AccountantAddress1;
    case 4314: return contact.AccountantAddress2;
    case 4316: return contact.AccountantPostCode;
    case 4318: return contact.AccountantCity;
    case 4320: return contact.AccountantCountry;
    case 4322: return contact.AccountantPhone;
    case 4324: return contact.AccountantFax;
    case 4326: return contact.AccountantEmail;
    case 4405: return contact.BankCompanyName1;
    case 4407: return contact.BankCompanyName2;
    case 4409: return contact.BankAddress1;
    case 4411: return contact.BankAddress2;
    case 4413: return contact.BankPostCode;
    case 4415: return contact.BankCity;
    case 4417: return contact.BankCountry;
    case 4419: return contact.BankPhone;
    default: return {};
  }
}
