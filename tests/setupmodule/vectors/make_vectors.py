#!/usr/bin/env python3
"""Works out the record files of this folder from the format alone, apart from the library's code.

NAME.before.rec has every slot full. NAME.after.rec is what a first installation must make of it
when each field is set to the text of typed(). Run by hand; the tests only read the files.
"""
from pathlib import Path

SLOTS = {
    "product": [26, *[11] * 2, 5, 5, 71, 16, 11, 5, *[6] * 60, *[10] * 30, 21, 21, *[21] * 3],
    "company": [26, 11, *[5] * 2, 36, 36, 36, 36, 11, 31, 31, 21, 21, 11, 11, 21, 21, 11,
        *[21] * 10],
    "contact": [26, 11, 4, 4, 22, 22, 42, 4, 22, 22, 42, 4, 34, 34, 34, 34, 10, 34, 32, 16, 16,
        42, 34, 34, 34, 34, 10, 34, 32, 16, 16, 12, 4, 4, 14, 16, *[22] * 10],
}
CONTROL_AT_OFFSET = {
    "product": {},
    "company": {47: 1000, 83: 1001, 119: 1002, 155: 1003, 191: 1004, 202: 1008, 233: 1005,
        264: 1009, 285: 1010, 306: 1007, 328: 1006, 349: 14, 370: 15},
    "contact": {37: 1013, 41: 4201, 45: 4202, 67: 4203, 89: 4204, 131: 4205, 135: 4206,
        157: 4207, 179: 4208, 221: 4209, 225: 4308, 259: 4310, 293: 4312, 327: 4314, 361: 4316,
        371: 4318, 405: 4320, 437: 4322, 453: 4324, 469: 4326, 511: 4405, 545: 4407, 579: 4409,
        613: 4411, 647: 4413, 657: 4415, 691: 4417, 723: 4419, 755: 4306, 767: 1014, 771: 1011,
        775: 1012},
}
WRITE_COUNT = ("product", 53)
UNCONVERTED = ("company", 349)


MODULUS = 2**31 - 1
# The header's first letters lead the state to MODULUS, where the generator stays. Taken as the plain
# product state * 16807 % MODULUS, it would go to 0 there instead.
HEADER = "sFsRkb"


def next_state(state):
    """The format's step: Schrage's form, whose result is raised by MODULUS when it is 0 or less.
    The state is never negative here, so floor division gives the same quotient as truncation."""
    assert state >= 0
    quotient, remainder = divmod(state or 0x1A3C5E79, 127773)
    state = 16807 * remainder - 2836 * quotient
    return state if state > 0 else state + MODULUS


def scramble(plain):
    state, scrambled, states = 0x2F6B1D35, bytearray(), []
    for byte in plain:
        state = next_state(state)
        states.append(state)
        scrambled.append(byte ^ (state >> 16 & 0xFF))
        state ^= scrambled[-1]
    assert MODULUS in states, "the header no longer leads the state through 2^31 - 1"
    return scrambled


def typed(control, capacity):
    return (f"é{control}" + "Çàü" * 20)[:capacity]


def record(name, after):
    data = b""
    for size in SLOTS[name]:
        place, capacity = (name, len(data)), size - 1
        control = CONTROL_AT_OFFSET[name].get(len(data))
        text = typed(control, capacity) if after and control else "è" * capacity
        if not data:
            text = (HEADER + text)[:capacity]
        if place == WRITE_COUNT:
            text = "1042" if after else "1041"
        if place == UNCONVERTED:
            data += text.encode("cp1252") + b"\0"
        else:
            data += bytes([len(text)]) + text.encode("cp850")
    return scramble(data)


for name in SLOTS:
    for stage in ("before", "after"):
        Path(__file__).with_name(f"{name}.{stage}.rec").write_bytes(record(name, stage == "after"))
