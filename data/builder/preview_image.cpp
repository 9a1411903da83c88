/*
 * Draws a rectangle of the grown cell map as a PNG. write_cell_preview fills a pixel buffer in
 * three layers, each painting over the one before: a sampled cell colour for every picture pixel,
 * then the area outlines, then the unit boxes. write_png packs the buffer into PNG chunks, for
 * which put_chunk adds length and checksum. Areas, nations and map settings are read from the
 * shared store, so they must be filled before the call.
 */
#include "preview_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "model/store/store.h"

namespace ardensk::data {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// The CRC-32 that PNG asks for, taken a byte at a time through a table built on first use. The
// value is inverted on entry and on return, so passing an earlier result as crc continues the sum
// over further data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Writes the high byte first, as PNG wants it: 0x01020304 goes out as 1, 2, 3, 4.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// The length counts the data alone, while the checksum covers the four type letters as well. An
// empty IEND chunk is therefore length 0, the letters, and AE 42 60 82.
void put_chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put_u32(out, crc32(body.data(), body.size()));
}

// An RGB PNG with uncompressed ("stored") deflate blocks: no library needed.
bool write_png(const std::filesystem::path& path, int w, int h, const std::vector<Rgb>& pixels)
{
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(h) * (w * 3 + 1));
    for (int y = 0; y < h; ++y) {
        // Each row starts with filter type 0, meaning the bytes are stored unchanged. A picture of
        // 2 by 2 pixels so takes 2 * (6 + 1) = 14 bytes.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            const Rgb& p = pixels[static_cast<std::size_t>(y) * w + x];
            raw.push_back(p.r);
            raw.push_back(p.g);
            raw.push_back(p.b);
        }
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    // The Adler-32 sum that closes a zlib stream. It runs over the raw bytes, not over the block
    // headers added below.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, so it holds at most 65535 bytes: 70000 bytes make blocks
    // of 65535 and 4465, and only the last has the final flag. The test for at == 0 lets empty
    // data still produce one final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + len >= raw.size() ? 1 : 0);
        // The length and then its complement, low byte first, unlike the big-endian numbers
        // elsewhere in the file.
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + len));
        if (len == 0) break;
    }
    put_u32(z, (b << 16) | a);
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    put_u32(ihdr, static_cast<std::uint32_t>(w));
    put_u32(ihdr, static_cast<std::uint32_t>(h));
    // 8 bits per channel, colour type 2 for RGB, then the standard compression and filter methods
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    put_chunk(png, "IHDR", ihdr);
    put_chunk(png, "IDAT", z);
    put_chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

Rgb nation_colour(int nation)
{
    const std::int32_t c = nation_info[nation].color;
    // Red sits in the low byte of the stored colour, the order colour_value writes.
    return Rgb{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
               static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

}  // namespace

bool write_cell_preview(const MapBuild& build, const Raster& land, const std::filesystem::path& path,
                        int x0, int y0, int x1, int y1, int step)
{
    step = std::max(step, 1);
    // A remainder is dropped, so 1003 map pixels at step 4 give 250 columns. A picture has at
    // least one pixel each way.
    const int w = std::max(1, (x1 - x0) / step), h = std::max(1, (y1 - y0) / step);
    std::vector<Rgb> pixels(static_cast<std::size_t>(w) * h);
    const CellMap& cells = build.cells;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int x = x0 + px * step, y = y0 + py * step;
            Rgb c{20, 30, 60};
            // This test guards the lookup in cells as well, so the raster and the cell map must be
            // of one size. Points outside keep the dark colour above.
            if (land.inside(x, y)) {
                const int label = cells.label_at(x, y);
                const bool is_land = land.at(x, y) != 0;
                if (label < 0) {
                    c = is_land ? Rgb{150, 140, 120} : Rgb{40, 60, 110};
                } else {
                    const AINFO& a = ainfo[build.seed_area[static_cast<std::size_t>(label)]];
                    if (a.is_sea) {
                        c = (a.id % 2) ? Rgb{70, 110, 170} : Rgb{80, 125, 185};
                    } else {
                        c = nation_colour(a.nation);
                    }
                    // Marks pixels where the coastline raster and the area disagree on land or
                    // sea: the sea blue 70, 110, 170 over raster land becomes 95, 115, 145.
                    if (is_land != (a.is_sea == 0)) c = Rgb{static_cast<std::uint8_t>(c.r / 2 + 60), static_cast<std::uint8_t>(c.g / 2 + 60), static_cast<std::uint8_t>(c.b / 2 + 60)};
                }
            }
            pixels[static_cast<std::size_t>(py) * w + px] = c;
        }
    auto plot = [&](double x, double y, Rgb c) {
        const int px = static_cast<int>((x - x0) / step), py = static_cast<int>((y - y0) / step);
        // Outlines and boxes are drawn for all areas, so whatever falls outside the chosen
        // rectangle is dropped here.
        if (px >= 0 && py >= 0 && px < w && py < h) pixels[static_cast<std::size_t>(py) * w + px] = c;
    };
    auto line = [&](double ax, double ay, double bx, double by, Rgb c) {
        const double len = std::hypot(bx - ax, by - ay);
        // Samples lie about half a picture pixel apart, which leaves no gaps: 100 map pixels at
        // step 4 take 50 parts. At least one part avoids a division by zero when both ends meet.
        const int n = std::max(1, static_cast<int>(len / (step * 0.5)));
        for (int i = 0; i <= n; ++i) plot(ax + (bx - ax) * i / n, ay + (by - ay) * i / n, c);
    };
    const int box = map_settings.loc_box_size[0].width;
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        for (int p = 0; p < area.outline_count; ++p) {
            const MAP_POINT& u = area.outline[p];
            // The remainder joins the last outline point back to the first.
            const MAP_POINT& v = area.outline[(p + 1) % area.outline_count];
            line(u.x, u.y, v.x, v.y, Rgb{0, 0, 0});
        }
        for (int b = 0; b < AREALOC_BOX_COUNT; ++b) {
            if (area.loc_pos[b].x < 0) continue;
            const double bx = area.loc_pos[b].x, by = area.loc_pos[b].y;
            // A box is red when its first unit slot is taken and white otherwise. loc_pos is its
            // lower left corner, since the sides run up from there.
            const Rgb c = area.loc_units[b][0] >= 0 ? Rgb{220, 30, 30} : Rgb{245, 245, 245};
            line(bx, by, bx + box, by, c);
            line(bx, by - box, bx + box, by - box, c);
            line(bx, by, bx, by - box, c);
            line(bx + box, by, bx + box, by - box, c);
        }
    }
    return write_png(path, w, h, pixels);
}

}  // namespace ardensk::data
