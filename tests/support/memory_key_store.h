#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corelib/keys/key_store.h"

// A key store in memory. What is written can be read at once, from the first key on. A call that a
// real store need not survive (Leave without Enter, Next at the end...) throws std::logic_error.
//
// Its text form has blanks between keys: value{name=Qty list{integer=1 integer=2} true}.
class CMEMORYKEYSTORE : public QzCore::CKEYWRITER, public QzCore::CKEYREADER {
 public:
  explicit CMEMORYKEYSTORE(std::string_view text = {});
  CMEMORYKEYSTORE(const CMEMORYKEYSTORE&) = delete;
  CMEMORYKEYSTORE& operator=(const CMEMORYKEYSTORE&) = delete;

  std::string GetText() const { return ToText(Root); }
  // How many keys the reader has entered and not left.
  size_t GetDepth() const { return Levels.size() - 1; }

  // As the two interfaces, between which the overloads of the library choose.
  CKEYWRITER* Writer() { return this; }
  CKEYREADER* Reader() { return this; }

  void WriteDate(DWORD selector, const QzCore::CDATE* date) override;
  void WriteDouble(DWORD selector, double number) override;
  void WriteLong(DWORD selector, long number) override;
  void WriteString(DWORD selector, const char* text) override;
  void BeginKey(const char* keyword) override;
  void EndKey() override;
  QzCore::CVALUE GetOption(DWORD optionId) override;

  void ReadString(DWORD selector, char* buffer, DWORD bufferSize) override;
  void ReadDate(DWORD selector, QzCore::CDATE* date) override;
  void ReadDouble(DWORD selector, double* number) override;
  void ReadLong(DWORD selector, long* number) override;
  void ReadShortString(DWORD selector, char* buffer) override;
  void Leave() override;
  long Enter() override;
  void Rewind() override { Levels.back().Cursor = 0; }
  void Next() override;
  bool IsAtEnd() override { return Levels.back().Cursor == Levels.back().Parent->Keys.size(); }
  const std::string& GetCurrentKey() override { return GetCursorKey().Keyword; }

  QzCore::CVALUE SkipOption;  // the answer for kKeyOptionSkipFlagged

 private:
  struct KEY {
    std::string Keyword;
    bool HasValue = false;
    std::string Value;
    std::vector<KEY> Keys;
  };
  struct LEVEL {
    const KEY* Parent;
    size_t Cursor;
  };

  static std::string ToText(const KEY& parent);
  const KEY& GetCursorKey();
  const char* GetEnteredValue(DWORD selector) const;

  KEY Root;
  std::vector<KEY*> OpenKeys{&Root};
  std::vector<LEVEL> Levels{{&Root, 0}};
};
