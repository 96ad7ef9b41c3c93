#include "Desktop/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Engine/core/Log.h"

namespace desktop {

namespace {

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// A chunk: length, type, data, then the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size) {
    putU32(out, uint32_t(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    putU32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// Each row is stored with the "up" filter (the difference from the row above), which shrinks the flat areas of
// game art several times over against unfiltered rows.
std::vector<uint8_t> filteredRows(int width, int height, const uint8_t* rgba) {
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> rows((stride + 1) * size_t(height));
    uint8_t* out = rows.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + stride * size_t(y);
        const uint8_t* above = y > 0 ? row - stride : nullptr;
        *out++ = above ? 2 : 0;
        for (size_t i = 0; i < stride; ++i) *out++ = uint8_t(row[i] - (above ? above[i] : 0));
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    std::vector<uint8_t> rows = filteredRows(width, height, rgba);
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), 6) != Z_OK) return {};

    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> png(std::begin(kSignature), std::end(kSignature));
    std::vector<uint8_t> header;
    putU32(header, uint32_t(width));
    putU32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, not interlaced
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", packed.data(), packedSize);
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> png = encodePng(width, height, rgba);
    if (png.empty()) {
        engine::logWith(engine::LogLevel::Error, "desktop", "Cannot encode a %dx%d picture for %s", width, height,
                        path.c_str());
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    bool written = file && std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    if (file && std::fclose(file.release()) != 0) written = false;
    if (!written) {
        engine::logWith(engine::LogLevel::Error, "desktop", "Cannot write %s: %s", path.c_str(), std::strerror(errno));
    }
    return written;
}

}  // namespace desktop
