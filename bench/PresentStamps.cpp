// Preloaded into a program (LD_PRELOAD) to tell WindowStart when each frame was shown: every
// SDL_RenderPresent writes the steady clock's nanoseconds after it, eight bytes, to the file
// descriptor in PRESENT_STAMPS_FD. The program itself is not changed.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const int fd = [] {
        const char* v = std::getenv("PRESENT_STAMPS_FD");
        return v ? std::atoi(v) : -1;
    }();
    real(renderer);
    if (fd < 0) return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const std::int64_t ns = static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    if (write(fd, &ns, sizeof ns) != static_cast<ssize_t>(sizeof ns)) return;
}
