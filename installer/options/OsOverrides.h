#pragma once

#include <string>

// The operator's overrides of the detected operating-system description
// (name, vendor, version, architecture, environment). An empty text keeps the
// detected value. They must be set before the system is first detected.
enum os_override_t { OS_NAME = 0, OS_VENDOR, OS_VERSION, OS_ARCH, OS_ENVIRONMENT };

std::string& os_override(os_override_t which);

// The value that detection finds for the running system, overrides applied:
// shown as the default of the override options in the command help.
std::string detected_os_value(os_override_t which);
