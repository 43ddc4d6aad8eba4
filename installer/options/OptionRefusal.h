#pragma once

#include <exception>

#include "common/messagestore/Said.h"

// Why the command line was refused, in the catalogue's words, from what its parsing
// threw: the option library's refusals by their type and kind, the option as the
// operator wrote it and the value refused as fields of the text; the store's own
// refusals raised the library's way (a conflict of two options) with their own text.
// Anything else is said by the text of the failure of reading the command line with
// the exception's own text as its field. The library's own sentence goes to the debug
// log only, where support still reads it: the operator reads the run's language.
Said said_option_refusal(const std::exception& e);
