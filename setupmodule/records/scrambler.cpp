#include "setupmodule/records/scrambler.h"

#include <span>

namespace {

constexpr auto kStart = static_cast<long>(SETUPMODULE_SCRAMBLER_START);
constexpr auto kRestart = static_cast<long>(SETUPMODULE_SCRAMBLER_RESTART);
static_assert(kStart != 0 && kRestart != 0, "the generator would never leave a zero state");

enum class DIRECTION { kScramble, kUnscramble };

void Transform(void* buffer, DWORD length, DIRECTION direction) {
  long state = kStart;
  for (BYTE& byte : std::span(static_cast<BYTE*>(buffer), length)) {
    state = NextScramblerValue(state);
    const BYTE input = byte;
    byte ^= static_cast<BYTE>(state >> 16);
    state ^= direction == DIRECTION::kScramble ? byte : input;
  }
}

}  // namespace

void ScrambleRecord(void* buffer, DWORD length) { Transform(buffer, length, DIRECTION::kScramble); }

void UnscrambleRecord(void* buffer, DWORD length) {
  Transform(buffer, length, DIRECTION::kUnscramble);
}

long NextScramblerValue(long state) {
  // Schrage's method gives state * 16807 modulo 2^31 - 1 without overflow.
  constexpr long kMultiplier = 16807;
  constexpr long kModulus = 2147483647;
  constexpr long kQuotient = kModulus / kMultiplier;
  constexpr long kRemainder = kModulus % kMultiplier;

  if (state == 0) state = kRestart;
  const long next = kMultiplier * (state % kQuotient) - kRemainder * (state / kQuotient);
  return next > 0 ? next : next + kModulus;
}
