#pragma once

#include <cstddef>

// The error-report sender's executable, carried in the installer's data; its
// source is tools/send-error-report, and the build embeds it here.
namespace sender_image {
extern const unsigned char bytes[];
extern const std::size_t size;
}  // namespace sender_image
