/*
 * Finds a font file, opens it at each pixel size asked for, and renders UTF-8 strings in one
 * colour through SDL_ttf. The constructor settles the font path once, and a render strips the
 * colour tags, takes a font from the per-size cache and returns a new surface. Fonts stay open
 * until the rasteriser is destroyed, so repeated sizes cost only a lookup.
 */
#include "engine/ui/TtfTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#ifndef __EMSCRIPTEN__
#include "engine/i18n/Fontconfig.h"
#endif

namespace engine {
namespace {
#ifdef __EMSCRIPTEN__
constexpr const char* kKnownFont = "/usr/share/fonts/web/DejaVuSans.ttf";
#else
constexpr const char* kKnownFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
#endif
}  // namespace

// Fontconfig returns its closest match, so the file may belong to another family than the one
// asked for. The web build ignores the family and takes the fixed path.
std::string TtfTextRasterizer::FindFont(const std::string& family) {
    std::string found;
#ifndef __EMSCRIPTEN__
    if (EnsureFontconfig()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            // The file name belongs to the match, so it is copied before the pattern is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                found = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
#else
    (void)family;
#endif
    std::error_code ec;
    if (found.empty() || !std::filesystem::exists(found, ec)) found = kKnownFont;
    return found;
}

TtfTextRasterizer::TtfTextRasterizer() : fontPath_(FindFont("DejaVu Sans")) {
    // SDL_ttf counts its users: each one that started it stops it, and the last stop closes the
    // font library under every font still open.
    if (TTF_Init() != 0)
        Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    else
        initialised_ = true;
}

TtfTextRasterizer::~TtfTextRasterizer() {
    // Fonts must be closed before TTF_Quit, which may shut the library they depend on.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

TTF_Font* TtfTextRasterizer::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = initialised_ ? TTF_OpenFont(fontPath_.c_str(), pixelSize) : nullptr;
    if (!font && initialised_) Log::Error("cannot open font \"" + fontPath_ + "\": " + TTF_GetError());
    // A failed open is cached as null too, so each bad size is tried and logged once.
    fonts_[pixelSize] = font;
    return font;
}

std::string TtfTextRasterizer::StripTags(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        // An opening tag with no closing bracket is kept as plain text. In
        // "<color=#FF0000>+16</color>" the bracket is at 14, so copying starts at 15 and gives
        // "+16".
        if (s.compare(i, 7, "<color=") == 0) {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                i = end + 1;
                continue;
            }
        }
        if (s.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        out += s[i++];
    }
    return out;
}

SDL_Surface* TtfTextRasterizer::Rasterize(const std::string& utf8, const TextStyle& style) {
    std::string text = StripTags(utf8);
    if (text.empty()) return nullptr;
    TTF_Font* font = Font(std::clamp(style.pixelSize, 1, 512));
    if (!font) return nullptr;
    // Alignment is state on the cached font, so it is set before each render.
    TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : style.align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                     : TTF_WRAPPED_ALIGN_RIGHT);
    // Channels are clamped and then rounded: 0.5 gives 127.5, which becomes 128. The style's alpha
    // is not used.
    auto byte = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
    SDL_Color c{byte(style.color.r), byte(style.color.g), byte(style.color.b), 255};
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, static_cast<Uint32>(std::max(0, style.wrapWidth)));
}

}  // namespace engine
