#!/usr/bin/env python3
"""Writes the simple case-folding table that identifier texts are compared with.

Run from the repository root:  python3 tools/make-case-folding.py
Writes Code/Framework/Core/CaseFoldingTable.cpp. Only the standard library is used; the table
follows the Unicode version of the Python that runs the script (printed in the file).

Simple case folding maps one code point to one code point: the "C" and "S" entries of the
Unicode case-folding data, without the Turkic "T" ones. Python exposes full folding
(str.casefold, the "C" and "F" entries), so a code point whose full folding is one code point
takes that; one whose full folding is longer takes its simple lowercase mapping when that is a
single other code point folding the same way (the "S" entries, such as U+1E9E to U+00DF), and
otherwise has no simple folding (U+0130, U+00DF).

The table is compact: runs of code points the same distance apart (1 or 2) that fold by the
same offset, so the 1,400 or so mappings take a few hundred rows.
"""
import os
import sys
import unicodedata

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "Code", "Framework", "Core", "CaseFoldingTable.cpp")


def simple_fold(cp):
    c = chr(cp)
    full = c.casefold()
    if len(full) == 1:
        return ord(full) if full != c else None
    lower = c.lower()
    if len(lower) == 1 and lower != c and lower.casefold() == full:
        return ord(lower)
    return None


def mappings():
    out = []
    for cp in range(0x110000):
        if 0xD800 <= cp <= 0xDFFF:
            continue
        f = simple_fold(cp)
        if f is not None:
            out.append((cp, f - cp))
    return out


def runs(maps):
    """(first, count, stride, delta) rows: every mapping in order, each in exactly one row."""
    rows = []
    i = 0
    while i < len(maps):
        first, delta = maps[i]
        stride, count = 1, 1
        if i + 1 < len(maps) and maps[i + 1][1] == delta and maps[i + 1][0] - first in (1, 2):
            stride = maps[i + 1][0] - first
            count = 2
            while (i + count < len(maps) and maps[i + count][1] == delta
                   and maps[i + count][0] - maps[i + count - 1][0] == stride):
                count += 1
        rows.append((first, count, stride, delta))
        i += count
    return rows


def main():
    maps = mappings()
    rows = runs(maps)
    lines = [
        "// Written by tools/make-case-folding.py; do not edit. Unicode "
        + unicodedata.unidata_version + ": " + str(len(maps)) + " simple case foldings in "
        + str(len(rows)) + " rows.",
        '#include "Framework/Core/CaseFolding.h"',
        "",
        "namespace Framework::Core::CaseFoldingTable {",
        "",
        "const Run Runs[] = {",
    ]
    for first, count, stride, delta in rows:
        lines.append("    {0x%05X, %d, %d, %d}," % (first, count, stride, delta))
    lines += [
        "};",
        "",
        "const std::size_t RunCount = sizeof(Runs) / sizeof(Runs[0]);",
        "",
        "}  // namespace Framework::Core::CaseFoldingTable",
        "",
    ]
    with open(OUT, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines))
    print("%d foldings in %d rows -> %s" % (len(maps), len(rows), os.path.relpath(OUT, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
