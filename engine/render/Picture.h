#pragma once
// An 8-bit RGBA picture, rows from the top, and its PNG file form.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4, top row first

    // (x, y) from the top-left corner; {0, 0, 0, 0} outside.
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Pixel At(int x, int y) const;
};

// Writes `image` as a PNG (8-bit RGBA) at `path`, replacing a file there: a
// file beside it first, then renamed, so a failed write leaves the old file.
// False with `error` set on failure.
bool WritePng(const Picture& image, const std::string& path, std::string& error);
// Reads an 8-bit RGB or RGBA PNG; false with `error` set on failure.
bool ReadPng(const std::string& path, Picture& image, std::string& error);

}  // namespace engine::render
