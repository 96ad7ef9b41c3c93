/*
 * Encodes the picture wholly in memory and opens the file only afterwards, so a picture that fails
 * to encode leaves an existing file untouched.
 */
#include "Desktop/PngWriter.h"

#include <spng.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Engine/core/Log.h"

namespace desktop {

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba) {
    // Tested before the casts to unsigned below, where a negative side would turn into a huge one.
    if (width <= 0 || height <= 0 || !rgba) return {};
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!encoder) return {};
    spng_ctx* png = encoder.get();
    spng_ihdr header{uint32_t(width), uint32_t(height), 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 0, 0, SPNG_INTERLACE_NONE};
    // Needed before encoding: spng_get_png_buffer has a buffer to hand over only when this option
    // is set.
    int error = spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    if (!error) error = spng_set_ihdr(png, &header);
    if (!error) {
        error = spng_encode_image(png, rgba, size_t(width) * size_t(height) * 4, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    }
    if (error) return {};
    size_t length = 0;
    // The buffer now belongs to this function and came from malloc, hence std::free; the returned
    // vector is a copy.
    std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(png, &length, &error), std::free);
    if (!bytes) return {};
    const auto* begin = static_cast<const uint8_t*>(bytes.get());
    return {begin, begin + length};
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
    // Closing flushes the last buffered bytes, so a full disk may show only here. release() keeps
    // the pointer's deleter from closing the file twice.
    if (file && std::fclose(file.release()) != 0) written = false;
    if (!written) {
        engine::logWith(engine::LogLevel::Error, "desktop", "Cannot write %s: %s", path.c_str(), std::strerror(errno));
    }
    return written;
}

}  // namespace desktop
