// A stand-in for an installer engine. It knows setupmodule.dll only through its exports.
//
//   installer install MEDIA TARGET [--wizard] [FIELD=TEXT...]
//   installer show TARGET
//
// Both folders hold product.rec, company.rec and contact.rec. Media with product.rec alone are an
// update. Fields are named as in setupmodule.h; a list's field takes the index of an entry.

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "examples/setup_library.h"
#include "examples/wizard.h"

namespace {

constexpr const char* kMinimumVersion = "11.00";

struct FILES {
  explicit FILES(const std::string& folder)
      : Product(folder + "\\product.rec"),
        Company(folder + "\\company.rec"),
        Contact(folder + "\\contact.rec") {}

  std::string Product, Company, Contact;
};

int Fail(const char* message) {
  std::fprintf(stderr, "installer: %s\n", message);
  return EXIT_FAILURE;
}

std::string ToUtf8(const char* ansi) {
  wchar_t wide[PERSO_LIST_BUFFER_SIZE];
  char utf8[3 * PERSO_LIST_BUFFER_SIZE];
  MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide, std::size(wide));
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
  return utf8;
}

void PrintFields(const CSETUPLIBRARY& library) {
  for (const FIELDINFO& field : kFields) {
    char text[PERSO_LIST_BUFFER_SIZE];
    library.SocieteGet(field.Id, text);
    if (!*text) continue;
    if (auto* getEntry = library.FindList(field.Id)) {
      getEntry(static_cast<short>(std::strtol(text, nullptr, 10)), text);
    }
    std::printf("  %-24s%s\n", field.Name, ToUtf8(text).c_str());
  }
}

bool Apply(const CSETUPLIBRARY& library, std::string_view option) {
  if (option == "--wizard") return true;
  const size_t equals = option.find('=');
  const auto* field = std::ranges::find(kFields, option.substr(0, equals), &FIELDINFO::Name);
  if (equals == option.npos || field == std::end(kFields)) return false;
  library.SocieteSet(field->Id, std::string(option.substr(equals + 1)).c_str());
  return true;
}

bool Load(const CSETUPLIBRARY& library, const FILES& files, DWORD& update) {
  return library.PersoAlloc(files.Product.c_str(), files.Company.c_str(), files.Contact.c_str(),
                            &update) == PERSO_OK;
}

bool Prepare(const CSETUPLIBRARY& library, const FILES& files) {
  return library.PersoMajAlloc(files.Product.c_str(), files.Company.c_str(), files.Contact.c_str(),
                               kMinimumVersion, nullptr, nullptr) == PERSO_OK;
}

// The library rewrites files but creates none, so the installer lays them down first.
void CopyMissingFiles(const FILES& media, const FILES& target) {
  for (const auto file : {&FILES::Product, &FILES::Company, &FILES::Contact}) {
    CopyFileA((media.*file).c_str(), (target.*file).c_str(), TRUE);
  }
}

int Install(const CSETUPLIBRARY& library, const char* mediaFolder, const char* targetFolder,
            std::span<char*> options) {
  const FILES media(mediaFolder);
  const FILES target(targetFolder);
  DWORD update = 0;
  if (!Load(library, media, update)) return Fail("the media could not be read");
  // An update gets its fields from the installed files, so it must name them before the pages.
  if (update && !Prepare(library, target)) return Fail("the update was refused");

  for (const char* option : options) {
    if (!Apply(library, option)) return Fail("an option is neither --wizard nor FIELD=TEXT");
  }
  const bool wizard = std::ranges::count(options, std::string_view("--wizard")) != 0;
  if (wizard && !RunWizard(library)) return Fail("cancelled; nothing was written");

  if (!update) {
    CreateDirectoryA(targetFolder, nullptr);
    CopyMissingFiles(media, target);
    if (!Prepare(library, target)) return Fail("the target was refused");
  }
  if (library.PersoClose() != PERSO_OK) return Fail("the files could not be written");

  std::printf("Stored by %s:\n", update ? "an update" : "a first installation");
  PrintFields(library);
  return EXIT_SUCCESS;
}

int Show(const CSETUPLIBRARY& library, const char* folder) {
  DWORD incomplete = 0;
  if (!Load(library, FILES(folder), incomplete) || incomplete) return Fail("nothing is installed");
  std::printf("Read back from the files:\n");
  PrintFields(library);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const CSETUPLIBRARY library;
  if (!library.Module) return Fail("setupmodule.dll could not be loaded");

  const std::span arguments(argv, argc);
  const std::string_view command = argc > 1 ? argv[1] : "";
  int result;
  if (command == "install" && argc >= 4) {
    result = Install(library, argv[2], argv[3], arguments.subspan(4));
  } else if (command == "show" && argc == 3) {
    result = Show(library, argv[2]);
  } else {
    result = Fail("usage: install MEDIA TARGET [--wizard] [FIELD=TEXT...] | show TARGET");
  }
  library.PersoFree();
  return result;
}
