#pragma once

#include <initializer_list>
#include <string>

#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"

// Checks one reader of a T, on texts that end at a no-access page.
template <class T>
class CREADERCHECK {
 public:
  using READER = bool (T::*)(const char*);

  struct READING {
    std::string Text;
    T Expected;
  };

  // `before` is what the value holds at each call.
  CREADERCHECK(READER reader, const T& before) : Reader(reader), Before(before) {}

  void Reads(std::initializer_list<READING> readings) const {
    for (const READING& reading : readings) Check(reading.Text, true, reading.Expected);
  }

  // A null pointer is always among them.
  void Refuses(std::initializer_list<std::string> texts) const {
    for (const std::string& text : texts) Check(text, false, Before);
    CHECK(!(T(Before).*Reader)(nullptr));
  }

 private:
  void Check(const std::string& text, bool accepted, const T& expected) const {
    CAPTURE(text);
    T value = Before;
    CHECK((value.*Reader)(CFENCEDBUFFER(text).Get()) == accepted);
    CHECK(value == expected);
  }

  READER Reader;
  T Before;
};
