#pragma once

#include <cstddef>

// The wrapper scripts that the YumConfigurator writes out, byte for byte as
// dnf_install.py and yum_install.py beside this file; the build embeds them here.
namespace wrapper_scripts::dnf {
extern const unsigned char bytes[];
extern const std::size_t size;
}  // namespace wrapper_scripts::dnf

namespace wrapper_scripts::yum {
extern const unsigned char bytes[];
extern const std::size_t size;
}  // namespace wrapper_scripts::yum
