// ".pvr.ccz": a 16-byte big-endian wrapper ("CCZ!", method, version, reserved, unpacked length) around a zlib
// stream of a version 3 PVR texture: a 52-byte little-endian header, metadata, then the pixels.

#include <zlib.h>

#include <cstring>

#include "Engine/graphics/ImageDecoders.h"

namespace engine {

namespace {

constexpr size_t kWrapperSize = 16;
constexpr size_t kPvrHeaderSize = 52;
constexpr uint32_t kPvrVersion = 0x03525650;
constexpr uint32_t kPvrPremultipliedFlag = 0x02;
// The channel order 'r','g','b','a' in the low four bytes and 8 bits each in the high four.
constexpr uint64_t kRGBA8888 =
    uint64_t('r') | uint64_t('g') << 8 | uint64_t('b') << 16 | uint64_t('a') << 24 | uint64_t(0x08080808) << 32;
// Far above any sheet (8192² RGBA plus headers); a damaged header cannot make us reserve more.
constexpr uint32_t kMaxUnpacked = uint32_t(kMaxImageSide) * kMaxImageSide * 4 + 4096;

uint32_t readBE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t readBE16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
uint32_t readLE32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool looksLikePvrCcz(const std::vector<uint8_t>& file) {
    return file.size() >= 4 && std::memcmp(file.data(), "CCZ!", 4) == 0;
}

bool decodePvrCcz(const std::vector<uint8_t>& file, DecodedImage& out, std::string& why) {
    if (!looksLikePvrCcz(file) || file.size() < kWrapperSize) {
        why = "not a CCZ file";
        return false;
    }
    const uint16_t method = readBE16(&file[4]), version = readBE16(&file[6]);
    const uint32_t unpackedLength = readBE32(&file[12]);
    if (method != 0) {
        why = "compression method " + std::to_string(method) + " is not zlib";
        return false;
    }
    if (version > 2) {
        why = "wrapper version " + std::to_string(version) + " is newer than 2";
        return false;
    }
    if (unpackedLength < kPvrHeaderSize || unpackedLength > kMaxUnpacked) {
        why = "unpacked length " + std::to_string(unpackedLength) + " out of range";
        return false;
    }

    std::vector<uint8_t> pvr(unpackedLength);
    uLongf produced = unpackedLength;
    if (uncompress(pvr.data(), &produced, &file[kWrapperSize], uLong(file.size() - kWrapperSize)) != Z_OK ||
        produced != unpackedLength) {
        why = "damaged or cut-short texture data";
        return false;
    }

    const uint8_t* h = pvr.data();
    const uint32_t flags = readLE32(h + 4);
    const uint64_t pixelFormat = uint64_t(readLE32(h + 8)) | uint64_t(readLE32(h + 12)) << 32;
    const uint32_t height = readLE32(h + 24), width = readLE32(h + 28), depth = readLE32(h + 32),
                   surfaces = readLE32(h + 36), faces = readLE32(h + 40), mipmaps = readLE32(h + 44),
                   metadataSize = readLE32(h + 48);
    if (readLE32(h) != kPvrVersion) {
        why = "not a version 3 PVR texture";
        return false;
    }
    if (pixelFormat != kRGBA8888) {
        why = "pixel format is not RGBA8888";
        return false;
    }
    if (depth != 1 || surfaces != 1 || faces != 1 || mipmaps > 1) {
        why = "not a single flat surface";
        return false;
    }
    if (width == 0 || height == 0 || width > uint32_t(kMaxImageSide) || height > uint32_t(kMaxImageSide)) {
        why = "size " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
        return false;
    }
    const size_t pixelBytes = size_t(width) * height * 4;
    if (metadataSize > unpackedLength - kPvrHeaderSize || unpackedLength - kPvrHeaderSize - metadataSize < pixelBytes) {
        why = "pixels cut short";
        return false;
    }
    out.width = int(width);
    out.height = int(height);
    out.premultiplied = (flags & kPvrPremultipliedFlag) != 0;
    // The pixels stay in the unpacked buffer, moved down over the header: a sheet is never held twice.
    pvr.erase(pvr.begin(), pvr.begin() + std::ptrdiff_t(kPvrHeaderSize + metadataSize));
    pvr.resize(pixelBytes);
    out.rgba = std::move(pvr);
    return true;
}

}  // namespace engine
