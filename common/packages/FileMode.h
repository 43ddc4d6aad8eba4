#pragma once

// The file type of a mode as an RPM header stores it (16 bits), classified as librpm
// classifies it, without librpm: a mode of none of the special types counts as a
// regular file, a mode of 0 among them, so packages read from the installed-package
// cache and from headers agree on which provides are files.

#include <cstdint>

enum class RpmFileType { directory, charDevice, blockDevice, link, socket, pipe, regular };

RpmFileType rpm_file_type(std::uint16_t mode);
