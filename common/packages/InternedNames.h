#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Package and architecture names are kept once in a process-wide pool: every
// holder stores the pooled pointer, so two names are equal exactly when their
// pooled pointers are equal and name tests are pointer comparisons.
//
// The pool is never emptied; a returned pointer stays valid until the process
// ends. It has no lock: it is used by one thread at a time.
const char* internName(const char* text);
const char* internName(const std::string& text);
// A part of a longer text, pooled without copying it into a string first.
const char* internName(std::string_view text);

// Every pooled name has a small number, given in pooling order from 0: tables that
// hold many names store the number, half the size of the pointer.
// The number of a pointer that internName returned.
std::uint32_t internedId(const char* pooled);
// The pooled name of a number that internedId returned.
const char* internedName(std::uint32_t id);
