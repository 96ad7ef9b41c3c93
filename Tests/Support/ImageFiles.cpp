#include "Tests/Support/ImageFiles.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine::testing {

namespace {

void putBE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}
void putLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}

std::vector<uint8_t> deflateAll(const std::vector<uint8_t>& data) {
    uLongf size = compressBound(uLong(data.size()));
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, data.data(), uLong(data.size()), 9);
    out.resize(size);
    return out;
}

uint8_t paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

}  // namespace

std::vector<uint8_t> pngChunk(const std::string& type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk;
    putBE32(chunk, uint32_t(data.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    putBE32(chunk, uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4))));
    return chunk;
}

std::vector<uint8_t> encodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels,
                               const std::vector<int>& rowFilters) {
    const size_t stride = size_t(width) * channels;
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        const int filter = rowFilters[size_t(y) % rowFilters.size()];
        raw.push_back(uint8_t(filter));
        const uint8_t* cur = &pixels[y * stride];
        const uint8_t* prev = y > 0 ? &pixels[(y - 1) * stride] : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            int left = i >= size_t(channels) ? cur[i - channels] : 0;
            int up = prev ? prev[i] : 0;
            int upLeft = prev && i >= size_t(channels) ? prev[i - channels] : 0;
            int predicted = filter == 1   ? left
                            : filter == 2 ? up
                            : filter == 3 ? (left + up) / 2
                            : filter == 4 ? paeth(left, up, upLeft)
                                          : 0;
            raw.push_back(uint8_t(cur[i] - predicted));
        }
    }
    std::vector<uint8_t> header;
    putBE32(header, uint32_t(width));
    putBE32(header, uint32_t(height));
    header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});

    std::vector<uint8_t> file = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    for (const auto& chunk : {pngChunk("IHDR", header), pngChunk("IDAT", deflateAll(raw)), pngChunk("IEND", {})}) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

std::vector<uint8_t> encodePvrCcz(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> pvr;
    putLE32(pvr, 0x03525650);
    putLE32(pvr, 0);
    pvr.insert(pvr.end(), {'r', 'g', 'b', 'a', 8, 8, 8, 8});
    putLE32(pvr, 0);  // colour space
    putLE32(pvr, 0);  // channel type
    putLE32(pvr, uint32_t(height));
    putLE32(pvr, uint32_t(width));
    for (int i = 0; i < 4; ++i) putLE32(pvr, 1);  // depth, surfaces, faces, mipmaps
    putLE32(pvr, 0);                              // metadata size
    pvr.insert(pvr.end(), rgba.begin(), rgba.end());

    std::vector<uint8_t> file = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    putBE32(file, uint32_t(pvr.size()));
    std::vector<uint8_t> packed = deflateAll(pvr);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writeFile(const std::string& path, const std::string& text) {
    writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aurelvane-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
