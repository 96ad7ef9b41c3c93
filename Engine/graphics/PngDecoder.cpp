// PNG through libspng. Every colour type, bit depth and interlacing comes out as straight RGBA8, with the
// transparency chunk applied and no gamma change, so a picture shows as its painter saved it.

#include <spng.h>

#include <array>
#include <cstring>
#include <memory>

#include "Engine/graphics/ImageDecoders.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {137, 'P', 'N', 'G', 13, 10, 26, 10};

using Decoder = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

}  // namespace

bool looksLikePng(const std::vector<uint8_t>& file) {
    return file.size() >= kSignature.size() && std::memcmp(file.data(), kSignature.data(), kSignature.size()) == 0;
}

bool decodePng(const std::vector<uint8_t>& file, DecodedImage& out, std::string& why) {
    Decoder decoder(spng_ctx_new(0), spng_ctx_free);
    if (!decoder) {
        why = "out of memory";
        return false;
    }
    spng_ctx* png = decoder.get();
    spng_ihdr header{};
    size_t size = 0;
    std::vector<uint8_t> rgba;
    int error = spng_set_image_limits(png, kMaxImageSide, kMaxImageSide);
    if (!error) error = spng_set_chunk_limits(png, kMaxPngChunkBytes, kMaxPngSideDataBytes);
    if (!error) error = spng_set_png_buffer(png, file.data(), file.size());
    if (!error) error = spng_get_ihdr(png, &header);
    if (!error) error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    if (!error) {
        rgba.resize(size);
        error = spng_decode_image(png, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    // On to the end marker, so that a file cut short after its pixels is refused like one cut within them.
    if (!error) error = spng_decode_chunks(png);
    if (error) {
        why = spng_strerror(error);
        return false;
    }
    out.width = int(header.width);
    out.height = int(header.height);
    out.rgba = std::move(rgba);
    out.premultiplied = false;
    return true;
}

}  // namespace engine
