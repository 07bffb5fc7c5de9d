/*
 * Builds a PNG in memory from a canvas's RGBA bytes. Encode lays out the rows, wraps them in a
 * zlib stream of stored blocks, and passes the parts to Chunk, which frames each with its length
 * and checksum. Write hands the finished bytes to the file system.
 */
#include "engine/render/PngWriter.h"

#include "engine/fs/FileSystem.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Most significant byte first, as PNG and the zlib trailer both require.
void Put32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// The length counts the data alone, while the CRC covers the type and the data.
void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    Put32(out, PngWriter::Crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}
}  // namespace

// Inverted on entry and exit, so a previous result can be passed as crc to continue over the next
// piece.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& t = CrcTable();
    uint32_t c = crc ^ 0xffffffffu;
    for (size_t i = 0; i < size; ++i) c = t[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// From the default start, the single byte 97 makes both sums 98 and returns 0x00620062.
uint32_t PngWriter::Adler32(const uint8_t* data, size_t size, uint32_t adler) {
    uint32_t a = adler & 0xffff, b = adler >> 16;
    for (size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

std::string PngWriter::Encode(const Canvas& canvas) {
    const uint32_t w = static_cast<uint32_t>(canvas.width()), h = static_cast<uint32_t>(canvas.height());
    // Each row: filter type 0, then the row's bytes.
    const std::vector<uint8_t> rgba = canvas.RgbaBytes();
    std::string raw;
    raw.reserve(static_cast<size_t>(h) * (w * 4 + 1));
    for (uint32_t y = 0; y < h; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(rgba.data()) + static_cast<size_t>(y) * w * 4, w * 4);
    }
    std::string z;
    z.push_back(static_cast<char>(0x78));  // deflate, 32K window
    z.push_back(static_cast<char>(0x01));  // no preset dictionary; 0x7801 is a multiple of 31
    size_t pos = 0;
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the
    // second marked last. Running the body first gives empty data its one final block.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(static_cast<char>(last ? 1 : 0));
        z.push_back(static_cast<char>(n & 0xff));
        z.push_back(static_cast<char>(n >> 8));
        // The length is repeated as its complement, which readers check.
        z.push_back(static_cast<char>(~n & 0xff));
        z.push_back(static_cast<char>((~n >> 8) & 0xff));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // Taken over the raw rows, without the block headers.
    Put32(z, Adler32(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Put32(ihdr, w);
    Put32(ihdr, h);
    // The explicit length keeps the zero bytes, which would otherwise end the string after two.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

bool PngWriter::Write(FileSystem& fs, const std::string& path, const Canvas& canvas) {
    return fs.WriteAtomic(path, Encode(canvas), false);
}

}  // namespace engine
