/*
 * Converts pictures between memory and PNG files with libpng. WritePng checks the buffer size,
 * builds a table of row pointers, has EncodePng compress into a byte vector, and only then hands
 * the finished bytes to FileSafety, so an encoding error never touches the disk. ReadPng goes the
 * other way through libpng's simplified API, which reports errors by return value and needs no
 * setjmp. Both use tightly packed RGBA rows, top row first, the layout that Picture::At indexes.
 */
#include "engine/render/Picture.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/FileSafety.h"

namespace engine::render {

Picture::Pixel Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Widening y first keeps the product from overflowing int on large pictures. In a picture 4
    // wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

namespace {
// libpng's output into memory, so the file is written in one safe step.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t size) {
    // The io pointer is the vector that EncodePng registered with png_set_write_fn; libpng calls
    // this repeatedly, so the bytes are appended.
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
}
// Memory needs no flushing, but a null callback would make libpng fall back to its own flush,
// which takes the io pointer for a FILE.
void FlushPngBytes(png_structp) {}

enum class PngEncoding { Done, CouldNotStart, Failed };

// The libpng calls alone in a frame: after setjmp returns a second time only
// locals that are trivial and unchanged since may be read, so no C++ object
// lives here.
PngEncoding EncodePng(const Picture& image, png_const_bytep* rows, std::vector<std::uint8_t>* encoded) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures: without `png`, `info` is null too, and
    // png_destroy_write_struct accepts a null struct.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return PngEncoding::CouldNotStart;
    }
    // Any libpng error in the calls below jumps back here, so this must come before them. `png`
    // and `info` are not changed afterwards and can still be read for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return PngEncoding::Failed;
    }
    png_set_write_fn(png, encoded, AppendPngBytes, FlushPngBytes);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The cast only satisfies libpng's non-const signature; the rows are read, not modified.
    png_write_rows(png, const_cast<png_bytepp>(rows), image.height);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return PngEncoding::Done;
}
}  // namespace

bool WritePng(const Picture& image, const std::string& path, std::string& error) {
    // The row pointers below are computed from width and height alone, so the buffer must match
    // them exactly: a 2 x 3 picture needs 24 bytes.
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "empty or malformed image";
        return false;
    }
    std::vector<png_const_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
    std::vector<std::uint8_t> encoded;
    switch (EncodePng(image, rows.data(), &encoded)) {
        case PngEncoding::CouldNotStart: error = "libpng could not start"; return false;
        case PngEncoding::Failed: error = "libpng failed writing " + path; return false;
        case PngEncoding::Done: break;
    }
    FileSafety::WriteFailure failure;
    if (FileSafety::WriteAtomically(path, encoded, failure)) return true;
    if (failure.what == "cannot create") error = "cannot open " + failure.path + " for writing";
    else if (failure.what == "cannot replace") error = "cannot move the picture to " + path + ": ";
    else error = "cannot write " + failure.path + ": ";
    // The create failure is reported without a system reason; the other messages end in ": " and
    // get the errno text here.
    if (failure.what != "cannot create") error += std::strerror(failure.error);
    return false;
}

bool ReadPng(const std::string& path, Picture& image, std::string& error) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) {
        error = "cannot read PNG " + path + ": " + reader.message;
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. Files without alpha come out opaque.
    reader.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(reader.width);
    image.height = static_cast<int>(reader.height);
    image.rgba.assign(PNG_IMAGE_SIZE(reader), 0);
    // A row stride of 0 means packed rows from the top; no background is needed because alpha is
    // kept.
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
        error = "cannot decode PNG " + path + ": " + reader.message;
        png_image_free(&reader);
        return false;
    }
    return true;
}

}  // namespace engine::render
