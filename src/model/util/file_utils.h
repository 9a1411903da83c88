// Copying a file and the checksum that identifies scenario databases and
// setup files.
#pragma once

#include <cstdint>

namespace ardensk {

// Copies the file at the game path `source` to the game path `target`,
// replacing the target only when the copy is complete and never touching
// the source. Non-zero on success, 0 on failure (also when both name the
// same file).
int copy_file(const char* source, const char* target);

// Results of file_xor_checksum that are not a checksum.
inline constexpr std::int32_t kChecksumCannotOpen = -1;
inline constexpr std::int32_t kChecksumBadOffset = -2;

// The exclusive or, starting at 0, of every byte from `offset` to the end of
// the file, each byte taken as a signed 8-bit value extended to 32 bits;
// -1 when the file cannot be opened, -2 when the offset lies before its
// start or beyond its end. An identity check, not proof against tampering.
std::int32_t file_xor_checksum(const char* path, long offset);

}  // namespace ardensk
