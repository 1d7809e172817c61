/*
 * Describes how a date looks as text by three separate choices, the order of its fields, the
 * separator and the digits of the year, and names the common combinations.
 */
#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

enum DATEORDER : DWORD {
  DATEORDERMDY = 0,
  DATEORDERDMY = 1,
  DATEORDERYMD = 2,
};

// The shape of a date as text, for CDATE::Format and CDATE::ParseFormat.
struct DATEFORMAT {
  DATEORDER Order;
  char Separator;    // 0 for none
  // CDATE::Format treats any value but 4 as 2.
  DWORD YearDigits;  // 4 or 2

  static const DATEFORMAT ISO;         // yyyy-mm-dd
  static const DATEFORMAT ISOCOMPACT;  // yyyymmdd
  static const DATEFORMAT YYMMDDDASH;
  static const DATEFORMAT DDMMYYYY;
  static const DATEFORMAT DDMMYY;
  static const DATEFORMAT DDMMYYYYDASH;
  static const DATEFORMAT DDMMYYDASH;
  static const DATEFORMAT DDMMYYYYSLASH;
  static const DATEFORMAT DDMMYYSLASH;

  // Digits alone, without separators. Parse also uses the two lengths to recognise a date written
  // as one group.
  static constexpr DWORD DDMMYYYYLENGTH = 8;
  static constexpr DWORD DDMMYYLENGTH = 6;
};

// Defined outside the struct because DATEFORMAT is still incomplete within its own braces.
inline constexpr DATEFORMAT DATEFORMAT::ISO = {DATEORDERYMD, '-', 4};
inline constexpr DATEFORMAT DATEFORMAT::ISOCOMPACT = {DATEORDERYMD, 0, 4};
inline constexpr DATEFORMAT DATEFORMAT::YYMMDDDASH = {DATEORDERYMD, '-', 2};
inline constexpr DATEFORMAT DATEFORMAT::DDMMYYYY = {DATEORDERDMY, 0, 4};
inline constexpr DATEFORMAT DATEFORMAT::DDMMYY = {DATEORDERDMY, 0, 2};
inline constexpr DATEFORMAT DATEFORMAT::DDMMYYYYDASH = {DATEORDERDMY, '-', 4};
inline constexpr DATEFORMAT DATEFORMAT::DDMMYYDASH = {DATEORDERDMY, '-', 2};
inline constexpr DATEFORMAT DATEFORMAT::DDMMYYYYSLASH = {DATEORDERDMY, '/', 4};
inline constexpr DATEFORMAT DATEFORMAT::DDMMYYSLASH = {DATEORDERDMY, '/', 2};

}  // namespace QzCore
