#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

#include "tools/pictures/Codecs.h"

namespace {

// Deflate packs at most 1032 bytes into one (runs of a byte in 258-byte matches): image data that would
// need more is missing, whatever the header says, and is refused before its rows are allocated.
constexpr uint64_t kMostDeflateRatio = 1032;

// libpng's errors end in a jump back to the setjmp of the call; the message is kept here on the way.
struct Messages {
    char error[160] = "";
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    Messages* messages = static_cast<Messages*>(png_get_error_ptr(png));
    std::snprintf(messages->error, sizeof messages->error, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are about ancillary chunks, which are skipped anyway.
void OnWarning(png_structp, png_const_charp) {}

struct Source {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
    Source* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->at) {
        png_error(png, "file cut short");
    }
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

// Runs `steps`, in which libpng may raise an error: false when it did. A raised error jumps out of
// `steps` past its frame, so nothing there may own memory (a std::string, a vector): messages are
// formatted into fixed buffers, and what is allocated is owned by the caller.
template <typename Steps>
bool Guarded(png_structp png, Steps&& steps) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    steps();
    return true;
}

}  // namespace

// Any kind of PNG is read as 8-bit RGB: palettes and grey expanded, 16-bit channels cut to 8, alpha
// dropped (screenshots have none that matters), interlaced passes put together.
bool DecodePng(const uint8_t* data, size_t size, Picture* picture, std::string* why) {
    Messages messages;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &messages, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *why = "out of memory";
        return false;
    }
    Source source{data, size, 0};
    std::vector<png_bytep> rows;
    const bool read = Guarded(png, [&] {
        png_set_read_fn(png, &source, ReadFromMemory);
        // Only the chunks the pixels are made of are read (IHDR, PLTE, tRNS, IDAT, IEND): the others
        // (text, compressed or not, colour profiles, unknown ones) are passed over unread, as nothing
        // here uses them and a file may carry gigabytes of compressed text in a few megabytes.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        char reason[96];
        if (!IsSanePictureSize(width, height)) {
            std::snprintf(reason, sizeof reason, "PNG of %u x %u pixels is out of range", width, height);
            png_error(png, reason);
        }
        const uint64_t packed = (uint64_t{png_get_rowbytes(png, info)} + 1) * height;
        if (packed / kMostDeflateRatio > size) {
            std::snprintf(reason, sizeof reason, "PNG image data too short for %u x %u pixels", width,
                          height);
            png_error(png, reason);
        }
        png_set_strip_16(png);
        png_set_palette_to_rgb(png);
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
        png_set_strip_alpha(png);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != size_t{width} * 3) {
            png_error(png, "PNG pixels not made RGB");
        }
        picture->width = static_cast<int32_t>(width);
        picture->height = static_cast<int32_t>(height);
        picture->rgb.resize(size_t{width} * height * 3);
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) {
            rows[y] = &picture->rgb[size_t{y} * width * 3];
        }
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    });
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        *why = messages.error;
    }
    return read;
}

bool EncodePng(const Picture& picture, FILE* file) {
    Messages messages;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &messages, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y] = const_cast<png_bytep>(&picture.rgb[y * picture.width * 3]);
    }
    const uLong raw = static_cast<uLong>((size_t{1} + picture.width * size_t{3}) * picture.height);
    const bool written = Guarded(png, [&] {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                     static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Unfiltered rows at zlib's best level, all in one IDAT chunk: the files the tools have always
        // written, byte for byte, so the committed pictures stay as they are.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, Z_BEST_COMPRESSION);
        png_set_compression_buffer_size(png, compressBound(raw));
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    });
    png_destroy_write_struct(&png, &info);
    return written;
}
