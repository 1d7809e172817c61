/*
 * Draws the arguments for one call at a time and lays them against a no-access page. BeginCall
 * takes back the buffers of the last call, draws the subject and sets the public members; further
 * arguments then come from the same buffers through Out. Texts and numbers are recorded as they
 * are handed out, for Describe to print. All draws share one generator, so an added draw changes
 * every later one.
 */
#include "tests/sweep/input.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/format_string.h"

using namespace QzCore;

namespace {

constexpr size_t kPageSize = 4096;
// More than 65535, so a 16-bit length wraps around to 464.
constexpr size_t kOverLong = 66000;
// Out does not check against this. The largest request for a text of 66000, 2 * 66000 + 5 bytes,
// takes about half of it.
constexpr size_t kRoom = 64 * kPageSize;  // for any result of the longest text

// Each is also drawn one or two higher or lower.
constexpr long kEdges[] = {0,    32,   100,   128,      256,      1024,  1900,
                           2028, 9999, 86400, SHRT_MIN, SHRT_MAX, 65536, LONG_MAX};
// A length listed twice is drawn twice as often.
constexpr size_t kLengths[] = {8, 13, 18, 22, 32, 32, 64, 128, 256, 256, 1024, 2048};

constexpr double kDoubles[] = {0,      DBL_TRUE_MIN, 1e-5, 0.5,    0.995, 999.9995, 1e6,      1e9,
                               0x1p31, 1e14,         1e15, 0x1p63, 1e250, DBL_MAX,  INFINITY, NAN};

int Setting(const char* name) {
  const char* const value = std::getenv(name);
  return value ? std::atoi(value) : 1;
}

std::string Repeat(std::string_view piece, size_t length) {
  // An empty piece would never grow by doubling, so one byte stands in for it. "ab" at length 5
  // grows to "abababab" and is cut to "ababa".
  std::string text(piece.empty() ? "\xFF" : piece);
  while (text.size() < length) text += text;
  text.resize(length);
  return text;
}

// As a C++ literal.
std::string Quote(std::string_view bytes) {
  constexpr size_t kMaxShown = 400;
  std::string quoted = "\"";
  std::string escape;
  for (const BYTE c : bytes.substr(0, kMaxShown)) {
    // An octal escape ends after three digits, so a digit that follows in the text cannot become
    // part of it.
    const bool plain = c >= ' ' && c <= '~' && c != '"' && c != '\\';
    quoted += FormatString(escape, plain ? "%c" : "\\%03o", c);
  }
  return quoted + "\" (" + std::to_string(bytes.size()) + " bytes)";
}

}  // namespace

CINPUT::CINPUT(std::vector<std::string> samples, int rounds)
    : Samples(std::move(samples)),
      Rounds(rounds * Setting("SWEEP_SCALE")),
      Random(Setting("SWEEP_SEED")) {}

void CINPUT::BeginCall(int round) {
  BuffersInUse = 0;
  FenceInFront = round % 4 == 3;
  Copies.clear();
  Texts.clear();
  Numbers.clear();

  // Damage adds the draw to Texts, where the reference below finds it. Nothing may be added to
  // Texts while that reference is in use.
  Draw();
  std::string& subject = Texts.back();
  if (round == 0) subject.clear();
  // c_str() drops all from the first NUL on, so that Text gets the full length as well as View.
  if (round == 1) subject = Repeat(subject.c_str(), kOverLong);

  Text = Fence(subject.c_str());
  Bytes = reinterpret_cast<BYTE*>(Text);
  Length = std::strlen(Text);
  View = FenceBytes(subject);
  Begin = View.data();
  End = Begin + View.size();
  // The first number noted in a call, which Describe relies on; damaging a text notes none.
  Count = Short();
}

std::string CINPUT::Describe() const {
  std::string description;
  std::string number;
  for (const std::string& text : Texts) description += "\n  text " + Quote(text);
  description += "\n  Count, then the other numbers:";
  for (const double value : Numbers) description += FormatString(number, " %.17g", value);
  return description;
}

char* CINPUT::Out(long size) {
  if (BuffersInUse == Buffers.size()) {
    DWORD protection;
    VirtualProtect(Buffers.emplace_back(kPageSize + kRoom).Get(), kPageSize, PAGE_NOACCESS,
                   &protection);
  }
  const size_t length = std::max(size, 0L);
  char* const room = Buffers[BuffersInUse++].Get() + kPageSize;
  // With 14 bytes, byte 14 is the first of the no-access page. With the fence in front, byte -1 is
  // the last of one.
  char* const buffer = FenceInFront ? room : room + kRoom - length;
  std::memset(buffer, '~', length);
  return buffer;
}

std::string_view CINPUT::FenceBytes(std::string_view bytes) {
  char* const buffer = Out(bytes.size());
  return {buffer, bytes.copy(buffer, bytes.size())};
}

char* CINPUT::Fence(std::string_view text) {
  char* const buffer = Out(text.size() + 1);
  CopyBounded(buffer, text.size(), text);
  return buffer;
}

// `size` must be at least 1, as the NUL needs a byte and size - 1 would wrap around.
char* CINPUT::TextIn(size_t size) {
  char* const buffer = Out(size);
  CopyBounded(buffer, size - 1, {Text, Length});
  return buffer;
}

char* CINPUT::Filled(size_t size) {
  char* const buffer = Out(size);
  Repeat(View, size).copy(buffer, size);
  return buffer;
}

long CINPUT::DrawLong() {
  switch (Below(4)) {
    case 0: return Random();
    // The sum is unsigned, so LONG_MAX plus 1 wraps around to the lowest long.
    case 1: return kEdges[Below(std::size(kEdges))] + (Below(5) - 2);
    default: return Below(24) - 2;
  }
}

long CINPUT::Long() { return Note(DrawLong()); }

double CINPUT::Double() {
  const double sign = OneIn(3) ? -1 : 1;
  if (OneIn(2)) return Note(sign * kDoubles[Below(std::size(kDoubles))]);
  const double digits = DrawLong();
  // The exponent runs from -6 to 7: 12 with a draw of 4 gives 0.12.
  return Note(sign * digits * std::pow(10.0, static_cast<int>(Below(14)) - 6));
}

std::string CINPUT::Damage(std::string bytes) {
  for (size_t harms = Below(4); harms > 0; --harms) DamageOnce(bytes);
  bytes.resize(std::min(bytes.size(), kOverLong));
  return Texts.emplace_back(std::move(bytes));
}

std::string_view CINPUT::GetDamagedCopy(std::string_view original) {
  const auto [copy, isNew] = Copies.try_emplace(original.data());
  // Damaged on first request only, so the address and the size that a call asks for separately
  // belong to one copy.
  if (isNew) copy->second = FenceBytes(Damage(std::string(original)));
  return copy->second;
}

void CINPUT::DamageOnce(std::string& bytes) {
  // May equal the size, which the string functions accept as the end.
  const size_t at = Below(bytes.size() + 1);
  const size_t size = 1 + Below(12);
  const std::string& other = Samples[Below(Samples.size())];
  const std::string piece = other.substr(Below(other.size() + 1), size);

  switch (Below(10)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, size); break;
    case 2: bytes.insert(at, piece); break;
    case 3: bytes.replace(at, 1, piece, 0, 1); break;
    case 4: bytes.replace(at, 1, 1, static_cast<char>(Random())); break;
    case 5: bytes.insert(at, 1, static_cast<char>(0x80 | Random())); break;
    case 6: bytes.replace(at, size / 4, std::to_string(DrawLong())); break;
    case 7: {  // a field of a binary resource
      const auto field = static_cast<short>(DrawLong());
      bytes.replace(at - at % 2, 2, reinterpret_cast<const char*>(&field), 2);
      break;
    }
    default: {  // a piece repeated until the whole is about as long as some buffer
      const size_t edge = OneIn(200) ? SHRT_MAX : kLengths[Below(std::size(kLengths))];
      const size_t length = edge + Below(5) - 2;
      // 10 bytes and a length of 33 get 23 more. Bytes that are long enough already grow by the
      // whole length.
      const size_t missing = length > bytes.size() ? length - bytes.size() : length;
      bytes.insert(at, Repeat(bytes.substr(at, OneIn(2) ? 1 : size), missing));
    }
  }
}
