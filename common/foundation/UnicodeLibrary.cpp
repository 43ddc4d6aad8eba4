#include "common/foundation/UnicodeLibrary.h"

#include "common/foundation/SharedLibrary.h"
#include "common/messagestore/MessageFormat.h"

// The name a function of the header has in the library: the macro it stands for,
// expanded, then quoted.
#define OMNISETUP_ICU_SYMBOL(function) OMNISETUP_ICU_QUOTED(function)
#define OMNISETUP_ICU_QUOTED(name) #name

const UnicodeLibrary* unicode_library() {
    static const UnicodeLibrary* const opened = []() -> const UnicodeLibrary* {
        try {
            // No text of the catalogue for a failure that is never shown: looking one up
            // could lay a line out, which would come back here.
            static const SharedLibrary library(OMNISETUP_ICU_SONAME, said_nothing());
            static UnicodeLibrary table{};
            library.bind(table.breakOpen, OMNISETUP_ICU_SYMBOL(ubrk_open));
            library.bind(table.breakClose, OMNISETUP_ICU_SYMBOL(ubrk_close));
            library.bind(table.breakSetText, OMNISETUP_ICU_SYMBOL(ubrk_setUText));
            library.bind(table.breakFirst, OMNISETUP_ICU_SYMBOL(ubrk_first));
            library.bind(table.breakNext, OMNISETUP_ICU_SYMBOL(ubrk_next));
            library.bind(table.textOpenUtf8, OMNISETUP_ICU_SYMBOL(utext_openUTF8));
            library.bind(table.textClose, OMNISETUP_ICU_SYMBOL(utext_close));
            library.bind(table.intProperty, OMNISETUP_ICU_SYMBOL(u_getIntPropertyValue));
            library.bind(table.charType, OMNISETUP_ICU_SYMBOL(u_charType));
            return &table;
        } catch (...) {
            return nullptr;
        }
    }();
    return opened;
}
