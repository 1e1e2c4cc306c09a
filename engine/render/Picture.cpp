#include "engine/render/Picture.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine::render {

Picture::Pixel Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

bool WritePng(const Picture& image, const std::string& path, std::string& error) {
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "empty or malformed image";
        return false;
    }
    const std::string temporary = path + ".tmp";
    {
        File file(std::fopen(temporary.c_str(), "wb"));
        if (!file) {
            error = "cannot open " + temporary + " for writing";
            return false;
        }
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!info) {
            png_destroy_write_struct(&png, nullptr);
            error = "libpng could not start";
            return false;
        }
        std::vector<png_const_bytep> rows(image.height);
        for (int y = 0; y < image.height; ++y)
            rows[y] = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            file.reset();
            std::remove(temporary.c_str());
            error = "libpng failed writing " + path;
            return false;
        }
        png_init_io(png, file.get());
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_rows(png, const_cast<png_bytepp>(rows.data()), image.height);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        if (std::fflush(file.get()) != 0) {
            file.reset();
            std::remove(temporary.c_str());
            error = "cannot write " + temporary;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        error = "cannot move the picture to " + path + ": " + ec.message();
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Picture& image, std::string& error) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) {
        error = "cannot read PNG " + path + ": " + reader.message;
        return false;
    }
    reader.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(reader.width);
    image.height = static_cast<int>(reader.height);
    image.rgba.assign(PNG_IMAGE_SIZE(reader), 0);
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
        error = "cannot decode PNG " + path + ": " + reader.message;
        png_image_free(&reader);
        return false;
    }
    return true;
}

}  // namespace engine::render
