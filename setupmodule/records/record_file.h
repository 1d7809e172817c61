// A record file holds one record at offset 0, in disk form and scrambled as a whole. Bytes after
// the record are neither read nor changed. docs/record_files.md describes the format.
#pragma once

#include "setupmodule/records/file.h"
#include "setupmodule/records/records.h"

// Read a record into memory form. They fail, and leave `record` as it was, when the file cannot be
// opened or read, is shorter than the record, or has a length byte that exceeds its slot.
bool ReadProductRecord(const char* path, ProductRecord& record);
bool ReadCompanyRecord(const char* path, CompanyRecord& record);
bool ReadContactRecord(const char* path, ContactRecord& record);

// The same from a file that was just opened. The caller provides the guard.
bool ReadRecord(const CFILE& file, ProductRecord& record);
bool ReadRecord(const CFILE& file, CompanyRecord& record);
bool ReadRecord(const CFILE& file, ContactRecord& record);

// Rewrite a file that exists, in place, and give it back the times it had. They fail unless the
// whole record was written, and the file then holds its old record: the bytes that were there are
// read first (nothing is written when they cannot be), and put back after a write that fell
// short, with the file's length where it was shorter than the record. Only when putting them back
// fails too can the file be left with part of each record.
bool WriteProductRecord(const char* path, const ProductRecord& record);
bool WriteCompanyRecord(const char* path, const CompanyRecord& record);
bool WriteContactRecord(const char* path, const ContactRecord& record);

// Whether a file opens and reads without an error, whatever it holds. `scratch` is overwritten.
bool IsFileReadable(const char* path, std::span<char> scratch);
