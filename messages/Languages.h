#pragma once

#include <string>
#include <vector>

#include "messages/Catalogues.h"

// One language the program offers: its code, the name the language list shows, and
// the fillers of its compiled-in catalogues.
struct Language {
    const char* code;        // "en_US", "ar", "de_DE", ...; a code without a region stands for every region
    const char* display;     // the name in the language list, in English
    CatalogueFiller ui;      // console and usage texts, or nullptr while the language has none
    CatalogueFiller web;     // web wizard texts
    CatalogueFiller errors;  // error texts
};

// Every language, English first, in the order the language list shows them.
const std::vector<Language>& languages();

// The language of a code, or nullptr for a code that is not in the table.
const Language* findLanguage(const std::string& code);
