#include "setupmodule/records/records.h"

#include "setupmodule/records/slot.h"

namespace {

// `Count` neighbouring slots of `Size` bytes each.
struct SLOTRUN {
  size_t Count;
  size_t Size;
  bool Converted = true;
};
using LAYOUT = std::span<const SLOTRUN>;

constexpr bool kUnconverted = false;

constexpr SLOTRUN kProductLayout[] = {{1, 26}, {2, 11}, {2, 5},  {1, 71},  {1, 16},
                                      {1, 11}, {1, 5},  {60, 6}, {30, 10}, {5, 21}};
constexpr SLOTRUN kCompanyLayout[] = {{1, 26}, {1, 11}, {2, 5},  {4, 36}, {1, 11},
                                      {2, 31}, {2, 21}, {2, 11}, {1, 21}, {1, 21, kUnconverted},
                                      {1, 11}, {10, 21}};
constexpr SLOTRUN kContactLayout[] = {{1, 26}, {1, 11}, {2, 4},  {2, 22}, {1, 42}, {1, 4},  {2, 22},
                                      {1, 42}, {1, 4},  {4, 34}, {1, 10}, {1, 34}, {1, 32}, {2, 16},
                                      {1, 42}, {4, 34}, {1, 10}, {1, 34}, {1, 32}, {2, 16}, {1, 12},
                                      {2, 4},  {1, 14}, {1, 16}, {10, 22}};

constexpr size_t SizeOf(LAYOUT layout) {
  size_t size = 0;
  for (const SLOTRUN& run : layout) size += run.Count * run.Size;
  return size;
}

static_assert(SizeOf(kProductLayout) == sizeof(ProductRecord));
static_assert(SizeOf(kCompanyLayout) == sizeof(CompanyRecord));
static_assert(SizeOf(kContactLayout) == sizeof(ContactRecord));

template <class CONVERT>
void ConvertSlots(std::span<char> record, LAYOUT layout, CONVERT convert) {
  for (const SLOTRUN& run : layout) {
    for (size_t i = 0; i < run.Count; ++i) {
      if (run.Converted) convert(record.first(run.Size));
      record = record.subspan(run.Size);
    }
  }
}

bool ToAnsi(std::span<char> record, LAYOUT layout) {
  bool sound = true;
  ConvertSlots(record, layout, [&](std::span<char> slot) { sound &= OemFieldToAnsi(slot); });
  return sound;
}

void ToOem(std::span<char> record, LAYOUT layout) { ConvertSlots(record, layout, AnsiFieldToOem); }

}  // namespace

bool ProductRecordToAnsi(ProductRecord& record) { return ToAnsi(BytesOf(record), kProductLayout); }
bool CompanyRecordToAnsi(CompanyRecord& record) { return ToAnsi(BytesOf(record), kCompanyLayout); }
bool ContactRecordToAnsi(ContactRecord& record) { return ToAnsi(BytesOf(record), kContactLayout); }

void ProductRecordToOem(ProductRecord& record) { ToOem(BytesOf(record), kProductLayout); }
void CompanyRecordToOem(CompanyRecord& record) { ToOem(BytesOf(record), kCompanyLayout); }
void ContactRecordToOem(ContactRecord& record) { ToOem(BytesOf(record), kContactLayout); }
