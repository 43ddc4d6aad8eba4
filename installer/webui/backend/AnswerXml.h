#pragma once

#include "installer/reports/ListingXml.h"

// The protocol's spelling of a flag in an attribute.
inline const char* trueFalse(bool value) { return value ? "true" : "false"; }
