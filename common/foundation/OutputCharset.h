#pragma once

// Whether the terminal the installer writes to reads UTF-8, as the locale of the
// environment says (LC_ALL, else LC_CTYPE, else LANG, read as the C library reads
// them). A terminal in another mode reads bytes: the later bytes of a UTF-8 letter
// are its C1 controls there (the last byte of "Û" is 0x9b, which opens a control
// sequence as ESC [ does). A locale the C library cannot load counts as not UTF-8:
// the installer then runs in the C locale. Asked of the environment once.
bool output_reads_utf8();

// Test seam: the next call asks the environment again.
void forget_output_charset();
