#include "platform/gui/picture_file.h"

#include <fcntl.h>
#include <immintrin.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/paths.h"

namespace ardensk::gui {

namespace {

std::uint32_t little_u32(const unsigned char* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}
std::uint16_t little_u16(const unsigned char* at) { return std::uint16_t(at[0] | at[1] << 8); }

// The largest side a bitmap's header may give before it is left to the
// full decoder, which refuses what it cannot hold.
constexpr int kLargestSide = 1 << 15;

// Reads exactly `bytes` at `offset`; false on an error or a short file.
bool read_at(int descriptor, unsigned char* into, std::size_t bytes, long long offset)
{
    while (bytes > 0) {
        const ssize_t got = ::pread(descriptor, into, bytes, static_cast<off_t>(offset));
        if (got <= 0) return false;
        into += got;
        bytes -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// Blue, green and red bytes, as a bitmap stores them, to pixels of 32 bits
// (blue, green, red and an opaque byte in memory, on this little-endian
// build), from pixel `first` on: each pixel but the last is taken as the
// four bytes from its own, the fourth replaced.
void expand_pixels(const unsigned char* from, int first, int pixels, QRgb* to)
{
    if (pixels <= 0) return;
    for (int i = first; i + 1 < pixels; ++i) {
        std::uint32_t bytes;
        std::memcpy(&bytes, from + 3 * i, sizeof bytes);
        to[i] = bytes | 0xFF000000u;
    }
    const unsigned char* last = from + 3 * (pixels - 1);
    to[pixels - 1] = 0xFF000000u | std::uint32_t(last[2]) << 16 | std::uint32_t(last[1]) << 8 | last[0];
}

// The same four pixels at a time, on a processor with byte shuffles: each
// read of 16 bytes takes the 12 of four pixels. The last pixels, whose read
// would pass the row's end, are left to the plain loop.
__attribute__((target("ssse3"))) void expand_row_shuffled(const unsigned char* from, int pixels, QRgb* to)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 6 <= pixels; i += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_or_si128(_mm_shuffle_epi8(bytes, spread), opaque));
    }
    expand_pixels(from, i, pixels, to);
}

void expand_row(const unsigned char* from, int pixels, QRgb* to)
{
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (shuffles) expand_row_shuffled(from, pixels, to);
    else expand_pixels(from, 0, pixels, to);
}

// Stored rows are read a chunk at a time, what lies between the pieces of
// neighbouring rows too: copying a row's rest costs less than a call of its
// own for each row.
constexpr std::size_t kChunkBytes = 1 << 20;

}  // namespace

PictureFile::~PictureFile() { close(); }

void PictureFile::close()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    size_ = QSize();
    decoded_ = QImage();
}

bool PictureFile::open_rows(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    unsigned char header[54];
    struct stat status {};
    const bool plain = read_at(descriptor, header, sizeof header, 0) && header[0] == 'B' && header[1] == 'M' &&
                       little_u32(header + 14) >= 40 && little_u16(header + 26) == 1 &&
                       little_u16(header + 28) == 24 && little_u32(header + 30) == 0 && ::fstat(descriptor, &status) == 0;
    const int width = plain ? static_cast<int>(little_u32(header + 18)) : 0;
    const int height = plain ? static_cast<int>(little_u32(header + 22)) : 0;
    const int rows = height == INT32_MIN ? 0 : std::abs(height);
    const long long row_bytes = (3LL * width + 3) / 4 * 4;
    const long long first_row = plain ? little_u32(header + 10) : 0;
    if (width <= 0 || width > kLargestSide || rows <= 0 || rows > kLargestSide ||
        first_row + row_bytes * rows > static_cast<long long>(status.st_size)) {
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    size_ = QSize(width, rows);
    first_row_ = first_row;
    row_bytes_ = row_bytes;
    bottom_up_ = height > 0;
    return true;
}

bool PictureFile::open(std::string_view game_path)
{
    close();
    const fs::path path = resolve_game_path(game_path);
    if (open_rows(path)) return true;
    QImage loaded(QString::fromStdString(path.string()));
    if (loaded.isNull()) return false;
    decoded_ = loaded.convertToFormat(QImage::Format_RGB32);
    size_ = decoded_.size();
    return true;
}

bool PictureFile::read(const QRect& wanted, QImage& target, QPoint at) const
{
    const QRect part = wanted & QRect(QPoint(0, 0), size_);
    if (part.isEmpty() || target.depth() != 32) return part.isEmpty();
    const QPoint to = at + (part.topLeft() - wanted.topLeft());
    const auto target_row = [&](int y) { return reinterpret_cast<QRgb*>(target.scanLine(to.y() + y - part.top())) + to.x(); };
    if (!decoded_.isNull()) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(target_row(y), reinterpret_cast<const QRgb*>(decoded_.constScanLine(y)) + part.left(),
                        4 * static_cast<std::size_t>(part.width()));
        return true;
    }
    const std::size_t piece = 3 * static_cast<std::size_t>(part.width());
    const auto stored = [&](int y) { return bottom_up_ ? size_.height() - 1 - y : y; };
    const auto piece_offset = [&](int y) { return first_row_ + stored(y) * row_bytes_ + 3LL * part.left(); };
    const int chunk_rows = std::max<int>(1, static_cast<int>(kChunkBytes / row_bytes_));
    std::vector<unsigned char> buffer;
    bool read_all = true;
    for (int y = part.top(); y <= part.bottom(); y += chunk_rows) {
        const int count = std::min(chunk_rows, part.bottom() + 1 - y);
        // The chunk's rows lie one after the other in the file, the lowest
        // offset first whichever way they are stored.
        const int first_stored = bottom_up_ ? y + count - 1 : y;
        const long long from = piece_offset(first_stored);
        const std::size_t bytes = static_cast<std::size_t>((count - 1) * row_bytes_) + piece;
        buffer.resize(bytes);
        const bool got = read_at(descriptor_, buffer.data(), bytes, from);
        read_all = read_all && got;
        for (int i = 0; i < count; ++i) {
            QRgb* row = target_row(y + i);
            if (!got) {
                std::fill(row, row + part.width(), 0xFF000000u);
                continue;
            }
            expand_row(buffer.data() + (piece_offset(y + i) - from), part.width(), row);
        }
    }
    return read_all;
}

}  // namespace ardensk::gui
