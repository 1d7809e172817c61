#include "setupmodule/records/record_file.h"

#include <optional>

#include "corelib/failure/guard.h"
#include "setupmodule/records/scrambler.h"

namespace {

// True when the file opened and `use` returned true. The file is closed again after any failure.
template <class USE>
bool WithFile(const char* path, FILEMODE mode, const USE& use) {
  CFILE file;
  bool succeeded = false;
  QzCore::Guard([&] { succeeded = file.Open(path, mode) && use(file); });
  return succeeded;
}

template <class RECORD>
bool Read(const CFILE& file, RECORD& record, bool (*toAnsi)(RECORD&)) {
  RECORD read;
  DWORD count = 0;
  if (FileRead(file.Get(), &read, sizeof read, &count) != 0 || count != sizeof read) return false;
  UnscrambleRecord(&read, sizeof read);
  if (!toAnsi(read)) return false;
  record = read;
  return true;
}

template <class RECORD>
bool Read(const char* path, RECORD& record) {
  return WithFile(path, kFileReadExclusive,
                  [&](const CFILE& file) { return ReadRecord(file, record); });
}

bool WriteWhole(HANDLE file, std::span<const char> bytes) {
  DWORD count = 0;
  return FileWrite(file, bytes.data(), bytes.size(), &count) == 0 && count == bytes.size();
}

// Reads from the file pointer up to the end of the file or of `buffer`. Empty after a failure.
std::optional<size_t> ReadUpTo(HANDLE file, std::span<char> buffer) {
  size_t read = 0;
  for (DWORD count = 1; read < buffer.size() && count != 0; read += count) {
    if (FileRead(file, buffer.data() + read, buffer.size() - read, &count) != 0) return {};
  }
  return read;
}

// Writes `bytes` at the start of the file, and gives it back its times. A write that falls short
// would leave the start of the new record before the rest of the old one, which the scrambler's
// feedback turns to noise. So the bytes that are there are read first, into `old` (of the size of
// `bytes`), and put back after such a write, with the file's length where it was shorter. Nothing
// is written when they cannot be read. The times go back whatever happens, since reading alone
// counts as an access.
bool Overwrite(HANDLE file, std::span<const char> bytes, std::span<char> old) {
  FILETIME created;
  FILETIME accessed;
  FILETIME written;
  const bool hasTimes = GetFileTime(file, &created, &accessed, &written);

  std::optional<size_t> kept;
  if (FileSeek(file, FILE_BEGIN, 0) == 0) kept = ReadUpTo(file, old);
  const bool started = kept && FileSeek(file, FILE_BEGIN, 0) == 0;

  const bool succeeded = started && WriteWhole(file, bytes);
  if (started && !succeeded && FileSeek(file, FILE_BEGIN, 0) == 0 &&
      WriteWhole(file, old.first(*kept)) && *kept < old.size()) {
    SetEndOfFile(file);
  }
  if (hasTimes) SetFileTime(file, &created, &accessed, &written);
  return succeeded;
}

template <class RECORD>
bool Write(const char* path, const RECORD& record, void (*toOem)(RECORD&)) {
  return WithFile(path, kFileUpdateShared, [&](const CFILE& file) {
    RECORD stored = record;
    toOem(stored);
    ScrambleRecord(&stored, sizeof stored);
    RECORD old;
    return Overwrite(file.Get(), BytesOf(stored), BytesOf(old));
  });
}

}  // namespace

bool ReadProductRecord(const char* path, ProductRecord& record) { return Read(path, record); }
bool ReadCompanyRecord(const char* path, CompanyRecord& record) { return Read(path, record); }
bool ReadContactRecord(const char* path, ContactRecord& record) { return Read(path, record); }

bool ReadRecord(const CFILE& file, ProductRecord& record) {
  return Read(file, record, ProductRecordToAnsi);
}
bool ReadRecord(const CFILE& file, CompanyRecord& record) {
  return Read(file, record, CompanyRecordToAnsi);
}
bool ReadRecord(const CFILE& file, ContactRecord& record) {
  return Read(file, record, ContactRecordToAnsi);
}

bool WriteProductRecord(const char* path, const ProductRecord& record) {
  return Write(path, record, ProductRecordToOem);
}
bool WriteCompanyRecord(const char* path, const CompanyRecord& record) {
  return Write(path, record, CompanyRecordToOem);
}
bool WriteContactRecord(const char* path, const ContactRecord& record) {
  return Write(path, record, ContactRecordToOem);
}

bool IsFileReadable(const char* path, std::span<char> scratch) {
  return WithFile(path, kFileReadExclusive, [&](const CFILE& file) {
    return FileRead(file.Get(), scratch.data(), scratch.size(), nullptr) == 0;
  });
}
