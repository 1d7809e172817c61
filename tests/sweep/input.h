#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/fenced_buffer.h"

// Hostile arguments for one call after another, made by damaging well-formed samples. Each buffer
// has its exact size, ends at a no-access page (in every fourth call it begins at one instead), and
// lasts until the next call. The draws depend on the seed alone.
//
// For a longer run, set SWEEP_SEED to any number and SWEEP_SCALE to a factor for the rounds.
class CINPUT {
 public:
  // `rounds` is the number of calls that each function gets.
  explicit CINPUT(std::vector<std::string> samples, int rounds = 200);

  int GetRounds() const { return Rounds; }
  // Draws the subject: empty in round 0, longer than 16 bits can count in round 1.
  void BeginCall(int round);
  // All that was drawn since.
  std::string Describe() const;

  // --- The subject of the call, in the forms that functions take ---

  char* Text;             // up to its first NUL, which it includes
  BYTE* Bytes;            // the same
  size_t Length;          // of Text
  std::string_view View;  // whole, and with no NUL after it
  const char* Begin;      // of View
  const char* End;
  short Count;  // any number, for a row that needs the same one twice

  // --- Further arguments ---

  const char* TextOrNull() { return OneIn(30) ? nullptr : Text; }
  // The text, cut if need be, in a buffer of that size.
  char* TextIn(size_t size);
  // The subject, cut or repeated to exactly that size.
  char* Filled(size_t size);
  char* OtherText() { return Fence(Draw().c_str()); }
  std::string_view OtherView() { return FenceBytes(Draw()); }
  // Of no bytes when `size` is negative.
  char* Out(long size);

  // Mostly small, or at the edge of a type.
  long Long();
  short Short() { return static_cast<short>(Long()); }
  char Char() { return static_cast<char>(Long()); }
  double Double();
  bool Flag() { return Between(0, 1) != 0; }
  long Between(long lowest, long highest) {
    return Note<long>(lowest + Below(highest - lowest + 1));
  }
  // Mostly in that range.
  short Around(short lowest, short highest) {
    return OneIn(8) ? Short() : static_cast<short>(Between(lowest, highest));
  }

  // --- For what a call reads from elsewhere ---

  // A damaged sample.
  std::string Draw() { return Damage(Samples[Below(Samples.size())]); }
  // Now and then it does no harm.
  std::string Damage(std::string bytes);
  // The same fenced copy throughout a call.
  std::string_view GetDamagedCopy(std::string_view original);
  // With a NUL after it.
  char* Fence(std::string_view text);
  // A text that the call reads from elsewhere, shown with the input when the call fails.
  const std::string& Keep(std::string text) { return Texts.emplace_back(std::move(text)); }

 private:
  std::string_view FenceBytes(std::string_view bytes);
  size_t Below(size_t limit) { return Random() % limit; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  long DrawLong();
  void DamageOnce(std::string& bytes);

  template <class NUMBER>
  NUMBER Note(NUMBER number) {
    Numbers.push_back(number);
    return number;
  }

  std::vector<std::string> Samples;
  int Rounds;
  std::mt19937 Random;

  std::deque<CFENCEDBUFFER> Buffers;  // reused, since pages are slow to get
  size_t BuffersInUse = 0;
  bool FenceInFront = false;
  std::map<const char*, std::string_view> Copies;  // by the address of the original

  std::vector<std::string> Texts;
  std::vector<double> Numbers;
};
