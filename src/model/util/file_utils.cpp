/*
 * Copies files and folds a file's bytes into one 32-bit value, reading in pieces so that memory
 * use does not grow with the file. The copy writes through an AtomicFile, whose destructor
 * discards the temporary file, so a return before commit leaves the target as it was.
 */
#include "model/util/file_utils.h"

#include <cstdio>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/file_reading.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

constexpr std::size_t kChecksumPiece = 1024;
constexpr std::size_t kCopyPiece = 64 * 1024;

}  // namespace

int copy_file(const char* source, const char* target)
{
    if (source == nullptr || target == nullptr) return 0;
    const fs::path from = resolve_game_path(source);
    const fs::path to = resolve_game_path(target);
    std::error_code ec;
    // With an error code the call returns false instead of throwing, so a target that does not
    // exist yet does not stop the copy.
    if (fs::equivalent(from, to, ec)) return 0;
    FileHandle in = open_file_for_reading(from, "rb");
    if (!in) return 0;
    AtomicFile out;
    if (!out.open(to)) return 0;
    // Static storage keeps the piece off the stack, but calls share it, so two copies must not run
    // at once.
    static char piece[kCopyPiece];
    for (;;) {
        const std::size_t got = std::fread(piece, 1, sizeof piece, in.get());
        if (got > 0 && !out.write(piece, got)) return 0;
        if (got < sizeof piece) break;
    }
    // A short read means either the end or an error, and only the end may be committed.
    if (std::ferror(in.get()) != 0) return 0;
    return out.commit() ? 1 : 0;
}

std::int32_t file_xor_checksum(const char* path, long offset)
{
    if (path == nullptr) return kChecksumCannotOpen;
    FileHandle file = open_file_for_reading(resolve_game_path(path), "rb");
    if (!file) return kChecksumCannotOpen;
    if (offset < 0 || std::fseek(file.get(), 0, SEEK_END) != 0) return kChecksumBadOffset;
    const long size = std::ftell(file.get());
    if (size < offset || std::fseek(file.get(), offset, SEEK_SET) != 0) return kChecksumBadOffset;
    std::uint32_t sum = 0;
    unsigned char piece[kChecksumPiece];
    std::size_t got = 0;
    while ((got = std::fread(piece, 1, sizeof piece, file.get())) > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            // A byte from 0x80 up also flips the upper 24 bits: 0x80 enters as 0xFFFFFF80.
            const auto extended = static_cast<std::int32_t>(static_cast<std::int8_t>(piece[i]));
            sum ^= static_cast<std::uint32_t>(extended);
        }
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace ardensk
