#pragma once
// PNG files of a canvas: 8-bit RGBA, the image data in stored (uncompressed)
// deflate blocks, which every reader accepts and needs no compression library.
#include "engine/render/Canvas.h"

#include <string>

namespace engine {

class FileSystem;

class PngWriter {
public:
    // The whole file's bytes.
    static std::string Encode(const Canvas& canvas);
    // Written through the file system, whole or not at all.
    static bool Write(FileSystem& fs, const std::string& path, const Canvas& canvas);
    // The CRC-32 of PNG chunks and the zlib stream's Adler-32.
    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler = 1);
};

}  // namespace engine
