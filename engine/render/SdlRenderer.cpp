#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PixelRuns.h"

namespace engine {
namespace {
// A quad side shorter than this many pixels counts as having no length.
constexpr float kEps = 0.01f;

Uint8 Byte(float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Two triangles share the diagonal from corner 0 to corner 2. The tint travels in the vertices,
// and a null texture gives a plain fill.
void Geometry(SDL_Renderer* r, SDL_Texture* t, const Vec2* corners, float u0, float v0, float u1, float v1,
              Color color) {
    SDL_Color c = ToSdl(color);
    SDL_Vertex v[4] = {{{corners[0].x, corners[0].y}, c, {u0, v0}},
                       {{corners[1].x, corners[1].y}, c, {u1, v0}},
                       {{corners[2].x, corners[2].y}, c, {u1, v1}},
                       {{corners[3].x, corners[3].y}, c, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, t, v, 4, indices, 6);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool ownsRenderer, bool backgroundLoading)
    : renderer_(renderer), owns_(ownsRenderer), textures_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_.SetBackgroundLoading(backgroundLoading);
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && SDL_strcmp(info.name, "software") == 0)
        softwareWindow_ = SDL_RenderGetWindow(renderer_);
    if (softwareWindow_) UsePicturesFor(SDL_GetWindowPixelFormat(softwareWindow_));
}

void SdlRenderer::UsePicturesFor(std::uint32_t target) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(target, &bpp, &r, &g, &b, &a) || bpp != 32) return;
    // The target's own order of red, green and blue, the spare byte holding alpha.
    const Uint32 withAlpha = SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
    if (withAlpha != SDL_PIXELFORMAT_UNKNOWN) textures_.SetPictureFormat(withAlpha);
}

SdlRenderer::~SdlRenderer() { DestroyRenderer(); }

void SdlRenderer::DestroyRenderer() {
    if (!renderer_) return;
    for (auto& [id, s] : surfaces_) textures_.Free(s.texture);
    surfaces_.clear();
    textures_.Clear();
    if (owns_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

bool SdlRenderer::ImageReady(const ImageRef& image, int rasterWidth, int rasterHeight) {
    return !textures_.backgroundLoading() || textures_.Find(image, rasterWidth, rasterHeight);
}

void SdlRenderer::PrefetchImage(const ImageRef& image, int rasterWidth, int rasterHeight) {
    if (renderer_) textures_.Prefetch(image, rasterWidth, rasterHeight);
}

void SdlRenderer::PrefetchDrawnImage(const ImageRef& image, int drawnWidth, int drawnHeight) {
    if (renderer_) textures_.Prefetch(image, 0, 0, drawnWidth, drawnHeight);
}

// Exact copies use nearest filtering; other draws go back to the mode the cache holds for the
// texture. A texture for which the cache reports no mode is left alone.
void SdlRenderer::UseFilter(SDL_Texture* texture, bool exact) {
    int own = 0;
    if (!TextureCache::OwnScaleMode(texture, own)) return;
    const SDL_ScaleMode want = exact ? SDL_ScaleModeNearest : static_cast<SDL_ScaleMode>(own);
    SDL_ScaleMode now = want;
    if (SDL_GetTextureScaleMode(texture, &now) != 0 || now == want) return;
    // Queued draws read the filter when they run: those drawn the other way go first.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, want);
}

void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    drawCalls_ = 0;
    textures_.NextFrame();
    clear_ = ToSdl(clear);
    clearDue_ = true;
    // Reset for each frame, so SetFrameCovered has an effect only when called after this and
    // before the first draw.
    frameCovered_ = false;
}

void SdlRenderer::ClearIfDue() {
    if (!clearDue_) return;
    clearDue_ = false;
    // Every pixel is about to be copied over.
    if (frameCovered_ || !renderer_) return;
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    // A clear covers the whole window; a letterboxed window keeps its bars, so only the viewport is filled.
    SDL_Rect viewport{};
    int w = 0, h = 0;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (viewport.w > 0 && (viewport.w < w || viewport.h < h))
        SDL_RenderFillRect(renderer_, nullptr);
    else
        SDL_RenderClear(renderer_);
}

bool SdlRenderer::Place(SDL_Texture* texture, const Vec2* corners, float u0, float v0, float u1, float v1,
                        Placement& out) {
    Vec2 e = corners[1] - corners[0];  // along the image's width
    Vec2 f = corners[3] - corners[0];  // down the image's height
    out.ew = e.Length(), out.fh = f.Length();
    // Too thin to have a direction; the callers treat this as nothing to draw.
    if (out.ew < kEps || out.fh < kEps) return false;
    // The sides count as square to each other when the cosine between them is at most 0.1, about 6
    // degrees off a right angle. Anything more skewed is drawn as triangles.
    out.rectangular = std::fabs(Dot(e, f)) <= kEps * out.ew * out.fh * 10;
    out.axisAligned = std::fabs(e.y) < kEps && std::fabs(f.x) < kEps;
    out.centre = (corners[0] + corners[2]) / 2;
    if (!texture || !out.rectangular) return true;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // A source region given right to left or bottom to top is the same region mirrored.
    out.flip = SDL_FLIP_NONE;
    if (u1 < u0) std::swap(u0, u1), out.flip ^= SDL_FLIP_HORIZONTAL;
    if (v1 < v0) std::swap(v0, v1), out.flip ^= SDL_FLIP_VERTICAL;
    if (u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1) {
        out.src = {0, 0, std::max(1, tw), std::max(1, th)};
    } else {
        // Both edges are rounded and then subtracted, so regions sharing an edge fraction meet
        // without a gap. With a width of 10, 0.25 to 0.75 gives edges 3 and 8, hence 5 pixels. The
        // size is kept at 1 or more for very thin slices.
        out.src = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
        out.src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - out.src.x);
        out.src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - out.src.y);
    }
    // A mirrored quad is the texture flipped horizontally, then turned.
    bool mirrored = Cross(e, f) < 0;
    // With y down, an unmirrored quad has a positive cross product. The toggle cancels a flip
    // already set by reversed u, so a mirrored quad showing a reversed region comes out unflipped.
    // A quad upside down becomes a horizontal flip plus a half turn.
    if (mirrored) out.flip ^= SDL_FLIP_HORIZONTAL;
    Vec2 dir = mirrored ? e * -1 : e;
    // Most quads lie square on the screen: no turn to work out.
    out.angle = dir.y == 0 && dir.x > 0 ? 0 : std::atan2(dir.y, dir.x) * kRadToDeg;
    out.upright = out.flip == SDL_FLIP_NONE && std::fabs(out.angle) < 0.01;
    // Within a pixel of the region's own size: copied pixel for pixel on whole pixels, which every
    // renderer does fastest and the software one without resampling.
    out.exact = out.upright && std::fabs(out.ew - out.src.w) <= 1 && std::fabs(out.fh - out.src.h) <= 1;
    // The copy takes the source region's size, not the quad's. A quad from x 10.4 to 20.9 showing
    // 10 source pixels has its centre at 15.65, so it starts at floor(10.65) = 10 and covers
    // pixels 10 to 19.
    if (out.exact)
        out.copy = {static_cast<int>(std::floor(out.centre.x - out.src.w / 2.0f)),
                    static_cast<int>(std::floor(out.centre.y - out.src.h / 2.0f)), out.src.w, out.src.h};
    return true;
}

void SdlRenderer::DrawTextureQuad(SDL_Texture* texture, const Vec2* corners, float u0, float v0, float u1, float v1,
                                  Color color, const PixelRect* parts, int partCount) {
    Placement p;
    if (!Place(texture, corners, u0, v0, u1, v1, p)) return;
    if (!p.rectangular) {
        if (texture) {
            SDL_SetTextureColorMod(texture, 255, 255, 255), SDL_SetTextureAlphaMod(texture, 255);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            UseFilter(texture, false);
        }
        ++drawCalls_;
        Geometry(renderer_, texture, corners, u0, v0, u1, v1, color);
        return;
    }
    SDL_Color c = ToSdl(color);
    if (!texture) {
        ++drawCalls_;
        if (p.axisAligned) {
            FillRect({std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[3].y), p.ew, p.fh}, c);
        } else {
            Geometry(renderer_, nullptr, corners, u0, v0, u1, v1, color);
        }
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    ++drawCalls_;
    // An upright copy covers its rectangle; a turned one leaves corners a software renderer fills
    // from a blended scratch picture.
    SDL_SetTextureBlendMode(
        texture, p.upright && c.a == 255 && TextureCache::IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (p.exact) {
        if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 && CopyByHand(texture, p, parts, partCount)) return;
        UseFilter(texture, true);
        if (!parts) {
            SDL_RenderCopy(renderer_, texture, &p.src, &p.copy);
            return;
        }
        // Only the parts left in sight, each from the same place of the texture.
        for (int i = 0; i < partCount; ++i) {
            const PixelRect& part = parts[i];
            SDL_Rect from{p.src.x + part.x - p.copy.x, p.src.y + part.y - p.copy.y, part.w, part.h};
            SDL_Rect to{part.x, part.y, part.w, part.h};
            SDL_RenderCopy(renderer_, texture, &from, &to);
        }
        return;
    }
    UseFilter(texture, false);
    SDL_FRect dst{p.centre.x - p.ew / 2, p.centre.y - p.fh / 2, p.ew, p.fh};
    if (p.upright)
        SDL_RenderCopyF(renderer_, texture, &p.src, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, &p.src, &dst, p.angle, nullptr, static_cast<SDL_RendererFlip>(p.flip));
}

SDL_Surface* SdlRenderer::BlendTarget() {
    // The software renderer draws into the window's surface; it gets it the same way.
    return softwareWindow_ ? SDL_GetWindowSurface(softwareWindow_) : nullptr;
}

bool SdlRenderer::TargetArea(SDL_Surface*& target, SDL_Rect& viewport) {
    target = renderer_ ? BlendTarget() : nullptr;
    if (!target) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (sx != 1 || sy != 1 || SDL_RenderIsClipEnabled(renderer_)) return false;
    SDL_RenderGetViewport(renderer_, &viewport);
    if (viewport.w <= 0 || viewport.h <= 0) viewport = {0, 0, target->w, target->h};
    return true;
}

bool SdlRenderer::CopyByHand(SDL_Texture* texture, const Placement& p, const PixelRect* parts, int partCount) {
    const PixelRuns* runs = textures_.RunsOf(texture);
    SDL_Surface* target = nullptr;
    SDL_Rect viewport{};
    Uint32 format = 0;
    if (!runs || !TargetArea(target, viewport) || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
        !PixelRuns::Fits(format, target))
        return false;
    // What was drawn before lies under the copy; the lock finds the pixels where they lie.
    SDL_RenderFlush(renderer_);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_Rect clip{};
    const SDL_Rect whole{0, 0, target->w, target->h};
    if (SDL_IntersectRect(&viewport, &whole, &clip)) {
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        if (!parts) {
            runs->Copy(pixels, pitch, p.src, target, {viewport.x + p.copy.x, viewport.y + p.copy.y}, clip);
        } else {
            for (int i = 0; i < partCount; ++i) {
                const PixelRect& part = parts[i];
                const SDL_Rect from{p.src.x + part.x - p.copy.x, p.src.y + part.y - p.copy.y, part.w, part.h};
                runs->Copy(pixels, pitch, from, target, {viewport.x + part.x, viewport.y + part.y}, clip);
            }
        }
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    }
    SDL_UnlockTexture(texture);
    return true;
}

void SdlRenderer::FillRect(const SDL_FRect& area, SDL_Color c) {
    SDL_Surface* target = nullptr;
    SDL_Rect viewport{};
    if (TargetArea(target, viewport)) {
        // Whole pixels as SDL's software renderer takes them: truncated, at least one, moved into the
        // viewport and clipped to it.
        SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), std::max(static_cast<int>(area.w), 1),
                      std::max(static_cast<int>(area.h), 1)};
        SDL_Rect clipped{};
        const SDL_Rect local{0, 0, viewport.w, viewport.h};
        if (!SDL_IntersectRect(&rect, &local, &clipped)) return;
        clipped.x += viewport.x, clipped.y += viewport.y;
        // What was drawn before lies under the rectangle.
        SDL_RenderFlush(renderer_);
        if (BlendRect(target, clipped, c)) return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &area);
}

bool SdlRenderer::BlendRect(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color c) {
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4 || f->Rloss || f->Gloss || f->Bloss || (f->Amask && f->Aloss) ||
        SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return false;
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &surface->clip_rect, &clipped)) return true;
    // Straight alpha over the surface: colour premultiplied, then d = d * (255 - a) / 255 + c, all
    // in whole numbers, channel by channel; a pixel without alpha has its spare byte cleared, as
    // SDL writes it. Two pixels at a time in 16-bit lanes; t / 255 is (t + 1 + (t >> 8)) >> 8 for
    // every t up to 255 * 255.
    using Lanes = std::uint16_t __attribute__((vector_size(16)));
    using Bytes = std::uint8_t __attribute__((vector_size(8)));
    const std::uint16_t a = c.a, inva = 255 - a;
    Lanes mul = {0, 0, 0, 0, 0, 0, 0, 0}, add = mul;
    auto lane = [&](Uint8 shift, std::uint16_t m, std::uint16_t v) {
        const int byte = shift / 8;
        mul[byte] = mul[byte + 4] = m;
        add[byte] = add[byte + 4] = v;
    };
    lane(f->Rshift, inva, c.r * a / 255);
    lane(f->Gshift, inva, c.g * a / 255);
    lane(f->Bshift, inva, c.b * a / 255);
    if (f->Amask) lane(f->Ashift, inva, a);
    auto blend = [&](Uint8* p) {
        Bytes in;
        std::memcpy(&in, p, sizeof in);
        Lanes t = __builtin_convertvector(in, Lanes) * mul;
        Lanes out = ((t + 1 + (t >> 8)) >> 8) + add;
        Bytes bytes = __builtin_convertvector(out, Bytes);
        std::memcpy(p, &bytes, sizeof bytes);
    };
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + clipped.x * 4;
        int x = 0;
        for (; x + 2 <= clipped.w; x += 2, p += 8) blend(p);
        // An odd last pixel goes through the same lanes with its neighbour's left as it was.
        if (x < clipped.w) {
            Uint8 pair[8];
            std::memcpy(pair, p, 4);
            std::memset(pair + 4, 0, 4);
            blend(pair);
            std::memcpy(p, pair, 4);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

SDL_Texture* SdlRenderer::TextureFor(const ImageDraw& draw) {
    if (draw.image.empty() || !renderer_) return nullptr;
    // The whole image's size on screen, from the part being drawn.
    float du = std::fabs(draw.u1 - draw.u0), dv = std::fabs(draw.v1 - draw.v0);
    // Guards the divisions below against a part of almost no width or height.
    if (du < 1e-4f || dv < 1e-4f) return nullptr;
    // Half of an image drawn 60 pixels wide means the whole is 120 wide.
    int pw = static_cast<int>((draw.corners[1] - draw.corners[0]).Length() / du);
    int ph = static_cast<int>((draw.corners[3] - draw.corners[0]).Length() / dv);
    SDL_Texture* texture = nullptr;
    // The picture at its new size or the new picture is on its way: the one shown so far stays.
    if (!draw.standIn.empty() && textures_.backgroundLoading() &&
        !textures_.Find(draw.image, draw.rasterWidth, draw.rasterHeight)) {
        texture = textures_.Find(draw.standIn, draw.standInWidth, draw.standInHeight);
        if (texture) textures_.Prefetch(draw.image, draw.rasterWidth, draw.rasterHeight);
    }
    if (!texture) texture = textures_.Get(draw.image, draw.rasterWidth, draw.rasterHeight, pw, ph);
    return texture;
}

bool SdlRenderer::CopyRect(const ImageDraw& draw, PixelRect& rect, bool& opaque) {
    if (draw.color.a <= 0) return false;
    SDL_Texture* texture = TextureFor(draw);
    // Kept even when the answer is false, so DrawImage need not look the texture up again. It
    // holds only within the frame.
    draw.found = texture;
    Placement p;
    if (!texture || !Place(texture, draw.corners, draw.u0, draw.v0, draw.u1, draw.v1, p) || !p.rectangular || !p.exact)
        return false;
    rect = {p.copy.x, p.copy.y, p.copy.w, p.copy.h};
    // Must match the test DrawTextureQuad uses to turn blending off, since draws beneath may be
    // left out on the strength of it. The rounded byte decides: an alpha of 0.999 becomes 255 and
    // counts as opaque, 0.998 becomes 254 and does not.
    opaque = ToSdl(draw.color).a == 255 && TextureCache::IsOpaque(texture);
    return true;
}

void SdlRenderer::DrawImage(const ImageDraw& draw) {
    ClearIfDue();
    if (draw.color.a <= 0) return;
    SDL_Texture* texture = nullptr;
    if (!draw.image.empty()) {
        // The frame's textures stay put from its start, so one found for this draw still holds.
        texture = draw.found ? static_cast<SDL_Texture*>(draw.found) : TextureFor(draw);
        // A null texture passed on would be drawn as a solid rectangle, which is meant only for
        // draws with no image.
        if (!texture) return;
    }
    DrawTextureQuad(texture, draw.corners, draw.u0, draw.v0, draw.u1, draw.v1, draw.color, draw.parts, draw.partCount);
}

void SdlRenderer::DrawMesh(const MeshDraw& draw) {
    ClearIfDue();
    if (draw.color.a <= 0 || draw.vertices.empty()) return;
    SDL_Texture* texture = nullptr;
    if (!draw.image.empty()) {
        // An exact raster size is passed as the drawn size too; otherwise the cache gets no drawn
        // size.
        texture = draw.exactRaster ? textures_.Get(draw.image, draw.rasterWidth, draw.rasterHeight, draw.rasterWidth,
                                                   draw.rasterHeight)
                                   : textures_.Get(draw.image, draw.rasterWidth, draw.rasterHeight);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        UseFilter(texture, false);
    }
    SDL_Color c = ToSdl(draw.color);
    ++drawCalls_;
    std::vector<SDL_Vertex> v;
    v.reserve(draw.vertices.size());
    for (auto& m : draw.vertices) v.push_back({{m.position.x, m.position.y}, c, {m.uv.x, m.uv.y}});
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), draw.indices.data(),
                       static_cast<int>(draw.indices.size()));
}

void SdlRenderer::DrawSurface(const SurfaceDraw& draw) {
    ClearIfDue();
    if (!draw.surface || draw.color.a <= 0) return;
    SurfaceTexture& st = surfaces_[draw.id];
    if (!st.texture) {
        st.texture = textures_.FromSurface(draw.surface);
        if (!st.texture) return;
    }
    st.lastFrame = frame_;
    DrawTextureQuad(st.texture, draw.corners, 0, 0, 1, 1, draw.color);
}

void SdlRenderer::EndFrame() {
    ClearIfDue();
    lastFrameDrawCalls_ = drawCalls_;
    // Text that was not drawn this frame has changed or gone.
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
        if (it->second.lastFrame < frame_) {
            textures_.Free(it->second.texture);
            it = surfaces_.erase(it);
        } else {
            ++it;
        }
    }
    if (!present_) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    lastPresent_ = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
}

}  // namespace engine
