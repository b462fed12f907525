/*
 * Finds the pixel size of a picture and keeps it per path for the life of the process. NativeSize
 * first gives an SVG's text to DeclaredSvgSize, which picks the width and height out of the svg
 * tag with Attribute and turns them into numbers with Pixels. A refusal at any of these steps,
 * like any other kind of file, leads to a full load through SDL_image.
 */
#include "engine/render/ImageInfo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/io/AssetLocator.h"

namespace engine {
namespace {
// The quoted value of attribute `name` in an element's attribute text, or nothing.
bool Attribute(std::string_view attrs, std::string_view name, std::string_view& value) {
    for (size_t at = attrs.find(name); at != std::string_view::npos; at = attrs.find(name, at + 1)) {
        // The name must start the text or follow white space, so the "width" inside "stroke-width"
        // is passed over and the search goes on.
        if (at > 0 && !std::isspace(static_cast<unsigned char>(attrs[at - 1]))) continue;
        size_t i = at + name.size();
        while (i < attrs.size() && std::isspace(static_cast<unsigned char>(attrs[i]))) ++i;
        if (i >= attrs.size() || attrs[i] != '=') continue;
        ++i;
        while (i < attrs.size() && std::isspace(static_cast<unsigned char>(attrs[i]))) ++i;
        if (i >= attrs.size() || (attrs[i] != '"' && attrs[i] != '\'')) return false;
        size_t end = attrs.find(attrs[i], i + 1);
        if (end == std::string_view::npos) return false;
        value = attrs.substr(i + 1, end - i - 1);
        return true;
    }
    return false;
}

// A positive length in pixels: a plain decimal number, "px" or no unit.
bool Pixels(std::string_view text, float& out) {
    std::string s(text);
    const char* begin = s.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // strtod would also take a sign, "inf" or "nan"; the first character rules these out before it
    // runs.
    if (!std::isdigit(static_cast<unsigned char>(*begin)) && *begin != '.') return false;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin) return false;
    // The rest runs from where the number stopped to the end of s: "12px " leaves "px ", then " ",
    // and passes, while "12em" fails.
    std::string_view rest(end);
    if (rest.substr(0, 2) == "px") rest.remove_prefix(2);
    for (char c : rest)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    // Exponents, hex and the like are not plain decimals.
    for (const char* c = begin; c < end; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)) && *c != '.') return false;
    if (!(v > 0) || v > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}
}  // namespace

bool ImageInfo::IsSvg(const std::string& path) {
    return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

bool ImageInfo::DeclaredSvgSize(std::string_view text, Vec2& size) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos || text.find("<svg", open + 4) != std::string_view::npos) return false;
    const size_t attrsAt = open + 4;
    // White space must follow, so a longer tag name that starts the same is refused, as is a tag
    // without attributes.
    if (attrsAt >= text.size() || !std::isspace(static_cast<unsigned char>(text[attrsAt]))) return false;
    const size_t close = text.find('>', attrsAt);
    if (close == std::string_view::npos) return false;
    const std::string_view attrs = text.substr(attrsAt, close - attrsAt);
    std::string_view w, h;
    float fw = 0, fh = 0;
    if (!Attribute(attrs, "width", w) || !Attribute(attrs, "height", h) || !Pixels(w, fw) || !Pixels(h, fh))
        return false;
    size = {std::ceil(fw), std::ceil(fh)};
    return true;
}

Vec2 ImageInfo::NativeSize(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, Vec2> sizes;
    // Held through the file read and decode as well: two threads asking for one path load it once,
    // and calls for other paths wait meanwhile.
    std::lock_guard lock(mutex);
    auto it = sizes.find(path);
    if (it != sizes.end()) return it->second;
    const std::string full = AssetPath(path);
    Vec2 size;
    bool known = false;
    // Loading an SVG rasterises it whole at its own size, a large picture tens of milliseconds on
    // the frame first drawing it; its declared size is usually enough.
    if (IsSvg(path)) {
        std::ifstream in(full, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        known = DeclaredSvgSize(text, size);
    }
    if (!known) {
        if (SDL_Surface* s = IMG_Load(full.c_str())) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    // A failed load is kept too, so a file that turns up later is not noticed while the process
    // runs.
    sizes[path] = size;
    return size;
}

}  // namespace engine
