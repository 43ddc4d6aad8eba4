#pragma once

// Constants stamped into the binary when it is configured.
namespace build {
extern const char* const version;   // "3.53.2"
extern const char* const revision;  // twelve hexadecimal digits
}  // namespace build
