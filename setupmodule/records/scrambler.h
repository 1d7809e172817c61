// Keeps the record files from being read or edited at a glance. It is not encryption.
//
// Each byte is XORed with the output of a generator that is fed the scrambled bytes before it, so
// a damaged byte garbles the rest. Two builds can exchange files only if they were given the same
// SETUPMODULE_SCRAMBLER_START and SETUPMODULE_SCRAMBLER_RESTART.
#pragma once

#include "corelib/platform/windows.h"

void ScrambleRecord(void* buffer, DWORD length);
void UnscrambleRecord(void* buffer, DWORD length);

// The state after `state`: Park and Miller's minimal standard generator, in Schrage's form. The
// scrambled bytes can lead the state to 2^31 - 1, and it then stays 2^31 - 1 (where
// state * 16807 modulo 2^31 - 1 would give 0).
long NextScramblerValue(long state);
