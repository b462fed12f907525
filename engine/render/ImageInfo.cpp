#include "engine/render/ImageInfo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <mutex>

#include "engine/io/AssetLocator.h"

namespace engine {

bool ImageInfo::IsSvg(const std::string& path) {
    return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

Vec2 ImageInfo::NativeSize(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, Vec2> sizes;
    std::lock_guard lock(mutex);
    auto it = sizes.find(path);
    if (it != sizes.end()) return it->second;
    Vec2 size;
    if (SDL_Surface* s = IMG_Load(AssetPath(path).c_str())) {
        size = {static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
    }
    sizes[path] = size;
    return size;
}

}  // namespace engine
