#include "setupmodule/records/record_file.h"
#include "setupmodule/records/scrambler.h"
#include "setupmodule/records/slot.h"
#include "tests/setupmodule/installation.h"
#include "tests/support/import_hook.h"
#include "tests/sweep/sweep.h"

namespace {

constexpr auto& kMedia = CINSTALLATION::kMedia;
constexpr auto& kInstalled = CINSTALLATION::kInstalled;

template <class RECORD>
RECORD& AnyRecord(CINPUT& in) {
  return *reinterpret_cast<RECORD*>(in.Filled(sizeof(RECORD)));
}

// Every slot is full of the subject. The damage comes before the scrambling, or it would garble
// all that follows.
template <class RECORD>
const char* DamagedFile(CINPUT& in, const char* path, void (*toOem)(RECORD&)) {
  RECORD& record = AnyRecord<RECORD>(in);
  toOem(record);
  std::string bytes(BytesOf(record).data(), sizeof record);
  if (in.Flag()) bytes = in.Damage(bytes);
  ScrambleRecord(bytes.data(), bytes.size());
  WriteBytes(path, bytes);
  return path;
}

void DamageFiles(CINPUT& in, const char* const (&paths)[3]) {
  DamagedFile(in, paths[0], ProductRecordToOem);
  DamagedFile(in, paths[1], CompanyRecordToOem);
  DamagedFile(in, paths[2], ContactRecordToOem);
}

// Never one that leads out of the scratch folder: what it names may be overwritten.
const char* AnyPath(CINPUT& in) {
  std::string path = in.OtherText();
  for (size_t at; (at = path.find("..")) != path.npos;) path[at] = '_';
  return in.Fence(path.empty() ? path : ".\\" + path);
}

void UseField(CINPUT& in, const CSETUPLIBRARY& library) {
  const FIELDINFO& field = kFields[in.Between(0, std::size(kFields) - 1)];
  library.SocieteGet(field.Id, in.Out(field.Capacity + 1));
  library.SocieteSet(field.Id, in.TextOrNull());
  library.SocieteGet(field.Id, in.Out(field.Capacity + 1));
}

void Finish(CINPUT& in, const CINSTALLATION& setup) {
  setup.Prepare(in.TextOrNull(), AnyPath(in), AnyPath(in));
  UseField(in, setup);
  setup.PersoClose();
}

int WINAPI ShowNoMessageBox(HWND, const char*, const char*, UINT) { return IDOK; }

}  // namespace

TEST_CASE("slots and records") {
  CINPUT in({"\x03"
             "abc",
             "Crêperie du Marché", std::string(30, '\0')},
            100);
  const auto slot = [&] {
    const size_t size = in.Between(1, 71);
    return std::span(in.Filled(size), size);
  };
  SWEEP(OemFieldToAnsi(slot()));
  SWEEP(AnsiFieldToOem(slot()));
  SWEEP(LengthPrefixToText(slot()));
  SWEEP(TextToLengthPrefix(slot()));
  SWEEP(GetSlotText(slot()));
  SWEEP(SetSlotText(slot(), in.OtherView()));
  SWEEP(ScrambleRecord(in.Text, in.Length + 1));
  SWEEP(UnscrambleRecord(in.Text, in.Length + 1));
  SWEEP(ProductRecordToAnsi(AnyRecord<ProductRecord>(in)));
  SWEEP(CompanyRecordToAnsi(AnyRecord<CompanyRecord>(in)));
  SWEEP(ContactRecordToAnsi(AnyRecord<ContactRecord>(in)));
}

TEST_CASE("record files and the exports") {
  CINPUT in({kMedia[0], kInstalled[1], kInstalled[2], "12.00", "-999", "73282932000074"}, 40);
  CINSTALLATION setup;
  const CIMPORTHOOK quiet(setup.Module, "MessageBoxA", ShowNoMessageBox);
  const auto path = [&] { return AnyPath(in); };
  const auto file = [&](auto* toOem) { return DamagedFile(in, "damaged.rec", toOem); };
  SWEEP(ReadProductRecord(file(ProductRecordToOem), AnyRecord<ProductRecord>(in)));
  SWEEP(ReadCompanyRecord(file(CompanyRecordToOem), AnyRecord<CompanyRecord>(in)));
  SWEEP(ReadContactRecord(file(ContactRecordToOem), AnyRecord<ContactRecord>(in)));
  SWEEP(WriteProductRecord(path(), AnyRecord<ProductRecord>(in)));
  SWEEP(WriteCompanyRecord(path(), AnyRecord<CompanyRecord>(in)));
  SWEEP(WriteContactRecord(path(), AnyRecord<ContactRecord>(in)));
  SWEEP(IsFileReadable(path(), {in.Text, in.Length}));

  MakeProduct(kMedia[0], "12.00");
  REQUIRE(setup.Load() == PERSO_OK);
  SWEEP(UseField(in, setup));
  SWEEP(setup.SocieteSet(in.Count, in.Text), setup.SocieteGet(in.Count, in.Out(42)));
  SWEEP(setup.PersoMajAlloc(path(), path(), path(), in.Text, path(), path()), setup.PersoClose());
  SWEEP(DamageFiles(in, kMedia), setup.Load(), Finish(in, setup));
  SWEEP(DamageFiles(in, kMedia), DamageFiles(in, kInstalled), setup.MakeItAnUpdate(), setup.Load(),
        Finish(in, setup));
  SWEEP(setup.PersoAlloc(path(), path(), path(), &setup.UpdateMode));

  SWEEP(setup.PersoGetStatutStr(in.Count, in.Out(256)));
  SWEEP(setup.PersoGetCiviliteStr(in.Count, in.Out(256)));
  SWEEP(setup.PersoGetFonctionStr(in.Count, in.Out(256)));
  SWEEP(setup.PersoGetNbreSalarieStr(in.Count, in.Out(256)));
  SWEEP(setup.PersoGetChiffreAffairesStr(in.Count, in.Out(256)));
  SWEEP(setup.VerifSIRETPERSO(in.TextOrNull()));
  SWEEP(setup.RegisterTLB(path()));
  SWEEP(setup.FileSetRights(path()));
}
