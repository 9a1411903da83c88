// Helpers for declaring packed file records: every record is a one-byte
// packed struct whose size and file-relevant offsets are checked at compile
// time, so that the files stay raw little-endian images of the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the game's files are little-endian images of its records");

#define ARDENSK_CHECK_SIZE(type, bytes) \
    static_assert(sizeof(type) == (bytes), #type " must be " #bytes " bytes")

#define ARDENSK_CHECK_OFFSET(type, field, offset) \
    static_assert(offsetof(type, field) == (offset), #type "." #field " must be at " #offset)

namespace ardensk {

#pragma pack(push, 1)
/// A map point in pixels; -1 in either coordinate marks "no point".
struct MAP_POINT {
    std::int32_t x;  ///< map x in pixels
    std::int32_t y;  ///< map y in pixels
};
#pragma pack(pop)
ARDENSK_CHECK_SIZE(MAP_POINT, 8);

// Copies a text into a fixed field, cut to fit and always zero-terminated.
template <std::size_t N>
void set_text(char (&field)[N], const char* text)
{
    std::size_t i = 0;
    if (text != nullptr) {
        for (; i + 1 < N && text[i] != '\0'; ++i) field[i] = text[i];
    }
    for (std::size_t j = i; j < N; ++j) field[j] = '\0';
}

// Forces the last byte of a fixed text field to zero (after a read). A field
// that already ends is not written, so that its page stays clean.
template <std::size_t N>
void terminate_text(char (&field)[N])
{
    if (field[N - 1] != '\0') field[N - 1] = '\0';
}

// The text of a fixed field, up to its terminating zero (or the whole
// field when it has none).
template <std::size_t N>
std::string_view text_view(const char (&field)[N])
{
    const void* end = std::memchr(field, '\0', N);
    return {field, end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N};
}

// True when a fixed text field holds exactly `text`, byte for byte. A text
// too long for the field matches nothing.
template <std::size_t N>
bool field_equals(const char (&field)[N], std::string_view text)
{
    return text.size() < N && (text.empty() || std::memcmp(field, text.data(), text.size()) == 0) &&
           field[text.size()] == '\0';
}

}  // namespace ardensk
