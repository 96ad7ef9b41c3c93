/*
 * Builds PNG and CCZ-packed PVR files in memory and puts bytes or text on disk. For a PNG, the
 * samples are packed into rows and handed to libspng, and the plain byte overload is a shortcut
 * into the layout one. For a PVR, a little-endian header and the pixels are deflated as one block
 * behind a small big-endian CCZ header. The encoders only return bytes; saving them is up to the
 * caller, who can write below a TemporaryFolder so that they vanish with it.
 */
#include "Tests/Support/ImageFiles.h"

#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine::testing {

namespace {

// High byte first: 0x01020304 goes out as 01 02 03 04, while putLE32 writes 04 03 02 01.
void putBE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}
void putLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}

std::vector<uint8_t> deflateAll(const std::vector<uint8_t>& data) {
    // compressBound gives the worst case, so one compress2 call has room enough. `size` goes in as
    // the capacity and comes back as the length written, which is why the buffer is trimmed
    // afterwards.
    uLongf size = compressBound(uLong(data.size()));
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, data.data(), uLong(data.size()), 9);
    out.resize(size);
    return out;
}

// Samples per pixel, not colours: a palette pixel is a single index. Type 6 falls under the
// default.
int channelsOf(int colourType) {
    switch (colourType) {
        case 0:
        case 3:
            return 1;
        case 4:
            return 2;
        case 2:
            return 3;
        default:
            return 4;
    }
}

// The rows as the encoder takes them: samples below a byte packed from the high bits, 16-bit ones in the
// machine's order, each row starting on a byte.
std::vector<uint8_t> packRows(int height, int samplesPerRow, int bitDepth, const std::vector<uint16_t>& samples) {
    // Rounds up to whole bytes: 3 samples of 4 bits are 12 bits, and (12 + 7) / 8 gives 2 bytes.
    const size_t rowBytes = (size_t(samplesPerRow) * size_t(bitDepth) + 7) / 8;
    std::vector<uint8_t> rows(rowBytes * size_t(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &rows[rowBytes * size_t(y)];
        for (int i = 0; i < samplesPerRow; ++i) {
            // Too few samples throw std::out_of_range here; surplus ones are ignored.
            const uint16_t value = samples.at(size_t(y) * size_t(samplesPerRow) + size_t(i));
            if (bitDepth == 16) {
                std::memcpy(row + size_t(i) * 2, &value, 2);
            } else {
                const int bit = i * bitDepth;
                // At 2 bits a sample, i = 1 starts at bit 2 and shifts by 8 - 2 - 2 = 4, so a
                // value of 3 sets 0x30. The OR relies on the rows starting as zeros, and a value
                // too wide for the depth would spill into the sample before it.
                row[bit / 8] = uint8_t(row[bit / 8] | value << (8 - bitDepth - bit % 8));
            }
        }
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const PngLayout& layout, const std::vector<uint16_t>& samples) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ctx* png = encoder.get();
    spng_ihdr header{.width = uint32_t(width),
                     .height = uint32_t(height),
                     .bit_depth = uint8_t(layout.bitDepth),
                     .color_type = uint8_t(layout.colourType),
                     .interlace_method = uint8_t(layout.interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE)};
    // From here each step runs only while `error` is 0, so the first failure is the one the
    // exception reports.
    int error = spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    if (!error) error = spng_set_ihdr(png, &header);
    if (!error && !layout.palette.empty()) {
        spng_plte palette{};
        spng_trns transparency{};
        palette.n_entries = transparency.n_type3_entries = uint32_t(layout.palette.size());
        for (size_t i = 0; i < layout.palette.size(); ++i) {
            const Color4B& entry = layout.palette[i];
            palette.entries[i] = {entry.r, entry.g, entry.b, 0};
            transparency.type3_alpha[i] = entry.a;
        }
        // The palette is set before the transparency, whose alphas belong to its entries by
        // position.
        error = spng_set_plte(png, &palette);
        if (!error) error = spng_set_trns(png, &transparency);
    }
    if (!error && !layout.clearKey.empty()) {
        const std::vector<uint16_t>& key = layout.clearKey;
        spng_trns transparency{};
        // One sample is a grey key; anything else is read as RGB, and at() throws if fewer than
        // three are given.
        if (key.size() == 1) {
            transparency.gray = key[0];
        } else {
            transparency.red = key.at(0);
            transparency.green = key.at(1);
            transparency.blue = key.at(2);
        }
        error = spng_set_trns(png, &transparency);
    }
    static constexpr char kNoteKeyword[] = "Comment";
    std::vector<spng_text> notes(layout.notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        // sizeof counts the closing zero, so the keyword arrives terminated.
        std::memcpy(notes[i].keyword, kNoteKeyword, sizeof kNoteKeyword);
        notes[i].type = SPNG_ZTXT;
        notes[i].length = layout.notes[i].size();
        // Points into the layout's own strings, which outlive the encoding; the cast is there
        // because the field is not const.
        notes[i].text = const_cast<char*>(layout.notes[i].c_str());
    }
    if (!error && !notes.empty()) error = spng_set_text(png, notes.data(), uint32_t(notes.size()));
    const std::vector<uint8_t> rows = packRows(height, width * channelsOf(layout.colourType), layout.bitDepth, samples);
    // SPNG_FMT_PNG says the rows are already in the file's own sample format, so libspng converts
    // no colours. Rows go in plain top-to-bottom order for an interlaced file too.
    if (!error) error = spng_encode_image(png, rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    size_t length = 0;
    // The buffer libspng returns belongs to the caller and came from malloc, hence std::free. An
    // earlier error gives null here, so one check covers every failure.
    std::unique_ptr<void, decltype(&std::free)> bytes(error ? nullptr : spng_get_png_buffer(png, &length, &error),
                                                      std::free);
    if (!bytes) throw std::runtime_error(std::string("cannot write the test's PNG: ") + spng_strerror(error));
    const auto* begin = static_cast<const uint8_t*>(bytes.get());
    return {begin, begin + length};
}

std::vector<uint8_t> encodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    // Three channels become colour type 2, any other count type 6, at the default 8 bits. Each
    // byte is widened to a 16-bit sample, and packRows narrows it back unchanged.
    return encodePng(width, height, PngLayout{channels == 3 ? 2 : 6},
                     std::vector<uint16_t>(pixels.begin(), pixels.end()));
}

std::vector<uint8_t> encodePvrCcz(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> pvr;
    putLE32(pvr, 0x03525650);
    putLE32(pvr, 0);
    pvr.insert(pvr.end(), {'r', 'g', 'b', 'a', 8, 8, 8, 8});
    putLE32(pvr, 0);  // colour space
    putLE32(pvr, 0);  // channel type
    // Height comes before width in this header.
    putLE32(pvr, uint32_t(height));
    putLE32(pvr, uint32_t(width));
    for (int i = 0; i < 4; ++i) putLE32(pvr, 1);  // depth, surfaces, faces, mipmaps
    putLE32(pvr, 0);                              // metadata size
    pvr.insert(pvr.end(), rgba.begin(), rgba.end());

    std::vector<uint8_t> file = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    // The size is that of the data before packing, so a reader knows how much room to make.
    putBE32(file, uint32_t(pvr.size()));
    std::vector<uint8_t> packed = deflateAll(pvr);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // An ofstream makes no folders, so they must exist first; ones already there are no error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends. An
    // existing file is replaced.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writeFile(const std::string& path, const std::string& text) {
    writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aurelvane-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs a writable string. If it fails, path_ stays
    // empty and the destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload reports trouble without throwing, as a destructor must not let an
    // exception out.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
