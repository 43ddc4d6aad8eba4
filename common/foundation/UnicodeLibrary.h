#pragma once

// ICU's entry points that laying text out for a terminal asks (Wrap.h): where the
// Unicode line-breaking algorithm lets a row end, and how wide a terminal draws a
// character. Opened the first time a text needs them rather than linked: loading and
// relocating ICU is a measurable share of a short run (the version, a refusal), most
// of which lays nothing out beyond what fits its row.
//
// ICU names each C function after its version (`ubrk_open` is `ubrk_open_72`); the
// header's own macros give both the types and the names the table binds, so the
// library found is the one the build's headers describe.

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

struct UnicodeLibrary {
    decltype(&::ubrk_open) breakOpen;
    decltype(&::ubrk_close) breakClose;
    decltype(&::ubrk_setUText) breakSetText;
    decltype(&::ubrk_first) breakFirst;
    decltype(&::ubrk_next) breakNext;
    decltype(&::utext_openUTF8) textOpenUtf8;
    decltype(&::utext_close) textClose;
    decltype(&::u_getIntPropertyValue) intProperty;
    decltype(&::u_charType) charType;
};

// The process's one table, ICU opened on the first call (on one thread while the
// others wait). Null where the library cannot be opened or lacks a function, and
// asked for once: the text is then laid out with what needs no library (rows ending
// at blanks, a column for each character), since the log itself lays its lines out
// and must not fail for it.
const UnicodeLibrary* unicode_library();
