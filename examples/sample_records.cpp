// Makes the record files that a product's maker would put on the installation media.
//
//   sample_records full FOLDER VERSION     all three records, for a first installation
//   sample_records update FOLDER VERSION   the product record alone
//   sample_records describe FOLDER         prints what the product record says

#include <cstdio>
#include <cstdlib>
#include <string>

#include "setupmodule/records/record_file.h"
#include "setupmodule/records/slot.h"

namespace {

// The write routines only rewrite, so the file is created first.
template <class RECORD>
bool Create(const std::string& path, const RECORD& record,
            bool (*write)(const char*, const RECORD&)) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  return file && std::fclose(file) == 0 && write(path.c_str(), record);
}

bool MakeMedia(const std::string& folder, const char* version, bool full) {
  ProductRecord product{};
  SetSlotText(product.ProductCode, "SAMPLE");
  SetSlotText(product.ProductVersion, version);
  CompanyRecord company{};
  SetSlotText(company.Country, "FRANCE");

  CreateDirectoryA(folder.c_str(), nullptr);
  if (!Create(folder + "\\product.rec", product, WriteProductRecord)) return false;
  return !full || (Create(folder + "\\company.rec", company, WriteCompanyRecord) &&
                   Create(folder + "\\contact.rec", ContactRecord{}, WriteContactRecord));
}

bool Describe(const std::string& folder) {
  ProductRecord product;
  if (!ReadProductRecord((folder + "\\product.rec").c_str(), product)) return false;
  std::printf("Product %s, version %s, write count %s\n", product.ProductCode,
              product.ProductVersion, product.WriteCount);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  bool done = false;
  if (argc == 4 && (command == "full" || command == "update")) {
    done = MakeMedia(argv[2], argv[3], command == "full");
  } else if (argc == 3 && command == "describe") {
    done = Describe(argv[2]);
  }
  if (!done) std::fputs("sample_records: wrong arguments, or a file could not be used\n", stderr);
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
