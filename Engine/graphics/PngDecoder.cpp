// PNG: a signature, then chunks of (big-endian length, type, data, CRC). The pixel rows are the concatenated
// IDAT data inflated, each row led by a filter byte that says how it was predicted from its neighbours.

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "Engine/graphics/ImageDecoders.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {137, 'P', 'N', 'G', 13, 10, 26, 10};

uint32_t readBE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The IHDR fields that matter here.
struct Header {
    uint32_t width = 0, height = 0;
    int channels = 0;  // 3 for RGB, 4 for RGBA
};

bool readHeader(const uint8_t* data, uint32_t length, Header& header, std::string& why) {
    if (length != 13) {
        why = "bad header chunk";
        return false;
    }
    header.width = readBE32(data);
    header.height = readBE32(data + 4);
    const int bitDepth = data[8], colourType = data[9], compression = data[10], filter = data[11], interlace = data[12];
    if (header.width == 0 || header.height == 0 || header.width > uint32_t(kMaxImageSide) ||
        header.height > uint32_t(kMaxImageSide)) {
        why = "size " + std::to_string(header.width) + "x" + std::to_string(header.height) + " out of range";
        return false;
    }
    if (bitDepth != 8) {
        why = "bit depth " + std::to_string(bitDepth) + " is not 8";
        return false;
    }
    if (colourType == 6) {
        header.channels = 4;
    } else if (colourType == 2) {
        header.channels = 3;
    } else {
        why = "colour type " + std::to_string(colourType) + " is neither RGB nor RGBA";
        return false;
    }
    if (compression != 0 || filter != 0) {
        why = "unknown compression or filter method";
        return false;
    }
    if (interlace != 0) {
        why = "interlaced";
        return false;
    }
    return true;
}

// Inflates exactly `expected` bytes; more or fewer is a damaged file.
bool inflateExactly(const std::vector<uint8_t>& compressed, std::vector<uint8_t>& out, size_t expected,
                    std::string& why) {
    out.resize(expected);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        why = "zlib failed to start";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = uInt(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(expected);
    int result = inflate(&stream, Z_FINISH);
    const size_t produced = expected - stream.avail_out;
    inflateEnd(&stream);
    if (result == Z_STREAM_END && produced == expected) return true;
    const bool wrongSize = result == Z_STREAM_END || produced == expected;
    why = wrongSize ? "pixel data of the wrong size" : "damaged or cut-short pixel data";
    return false;
}

uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Undoes each row's prediction in place; `bpp` is bytes per pixel, the distance to the "left" neighbour.
bool unfilter(std::vector<uint8_t>& raw, size_t rows, size_t stride, int bpp, std::string& why) {
    for (size_t y = 0; y < rows; ++y) {
        uint8_t* row = &raw[y * (stride + 1)];
        const uint8_t filter = row[0];
        uint8_t* cur = row + 1;
        const uint8_t* prev = y > 0 ? &raw[(y - 1) * (stride + 1) + 1] : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            const int left = i >= size_t(bpp) ? cur[i - bpp] : 0;
            const int up = prev ? prev[i] : 0;
            const int upLeft = prev && i >= size_t(bpp) ? prev[i - bpp] : 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    cur[i] = uint8_t(cur[i] + left);
                    break;
                case 2:
                    cur[i] = uint8_t(cur[i] + up);
                    break;
                case 3:
                    cur[i] = uint8_t(cur[i] + (left + up) / 2);
                    break;
                case 4:
                    cur[i] = uint8_t(cur[i] + paeth(left, up, upLeft));
                    break;
                default:
                    why = "unknown row filter " + std::to_string(filter);
                    return false;
            }
        }
    }
    return true;
}

}  // namespace

bool looksLikePng(const std::vector<uint8_t>& file) {
    return file.size() >= kSignature.size() && std::memcmp(file.data(), kSignature.data(), kSignature.size()) == 0;
}

bool decodePng(const std::vector<uint8_t>& file, DecodedImage& out, std::string& why) {
    if (!looksLikePng(file)) {
        why = "not a PNG file";
        return false;
    }
    Header header;
    bool haveHeader = false, ended = false;
    std::vector<uint8_t> compressed;
    size_t pos = kSignature.size();
    while (!ended) {
        if (file.size() - pos < 12) {
            why = "cut short";
            return false;
        }
        const uint32_t length = readBE32(&file[pos]);
        if (length > file.size() - pos - 12) {
            why = "cut short";
            return false;
        }
        const uint8_t* type = &file[pos + 4];
        const uint8_t* data = type + 4;
        const uint32_t crc = readBE32(data + length);
        if (uint32_t(crc32(crc32(0, nullptr, 0), type, length + 4)) != crc) {
            why = "checksum mismatch";
            return false;
        }
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (!haveHeader && name != "IHDR") {
            why = "no header chunk";
            return false;
        }
        if (name == "IHDR") {
            if (!readHeader(data, length, header, why)) return false;
            haveHeader = true;
        } else if (name == "IDAT") {
            compressed.insert(compressed.end(), data, data + length);
        } else if (name == "IEND") {
            ended = true;
        } else if (name == "PLTE") {
            // Allowed beside true colour as a suggested palette; the pixels do not use it.
        } else if (name[0] >= 'A' && name[0] <= 'Z') {
            why = "unsupported chunk " + name;
            return false;
        }
        pos += 12 + size_t(length);
    }

    const size_t stride = size_t(header.width) * size_t(header.channels);
    std::vector<uint8_t> raw;
    if (!inflateExactly(compressed, raw, (stride + 1) * header.height, why)) return false;
    if (!unfilter(raw, header.height, stride, header.channels, why)) return false;

    out.width = int(header.width);
    out.height = int(header.height);
    out.premultiplied = false;
    out.rgba.resize(size_t(header.width) * header.height * 4);
    for (size_t y = 0; y < header.height; ++y) {
        const uint8_t* src = &raw[y * (stride + 1) + 1];
        uint8_t* dst = &out.rgba[y * header.width * 4];
        if (header.channels == 4) {
            std::memcpy(dst, src, stride);
            continue;
        }
        for (size_t x = 0; x < header.width; ++x) {
            dst[x * 4 + 0] = src[x * 3 + 0];
            dst[x * 4 + 1] = src[x * 3 + 1];
            dst[x * 4 + 2] = src[x * 3 + 2];
            dst[x * 4 + 3] = 255;
        }
    }
    return true;
}

}  // namespace engine
