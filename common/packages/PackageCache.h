#pragma once

// The package record text format: one record is a sequence of "T:value" lines
// ending with "X:". Records are read by Package::createFromCache and written by
// Package::dump (common/Package.h); rpm and dpkg-query produce the same format
// through their query formats, and the installed-package cache file holds it.

#include "common/packages/Package.h"

// Removes every "(none)" (rpm's marker for an absent value), in place.
void remove_none_markers(char* text);

