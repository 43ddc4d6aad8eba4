#pragma once

// The catalogue's keys, one constant each (msg::install_ok), of types only the table
// makes (MessageKey, and CountedKey for a text that counts things): written at build
// time from the English catalogues (messages/pack/CatalogueKeys.cpp), so that a key no
// catalogue holds does not compile and no key is made from a string at run time. The
// one place that names where the table is written.
#include "messages/Keys.h"
