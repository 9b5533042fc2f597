#include "platform/Platform.h"

#include <SDL.h>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <thread>

namespace plat {
namespace {
std::mutex g_initMutex;
int g_initCount = 0;
bool g_closeOnSignals = false;
const auto g_clockBase = std::chrono::steady_clock::now();
} // namespace

bool Init()
{
    std::lock_guard<std::mutex> lock(g_initMutex);
    if (g_initCount == 0) {
#ifdef __GLIBC__
        // The software rasteriser allocates and frees large blocks for
        // every change of state in a frame; by default the heap hands the
        // freed top back to the system each time and faults it in again
        // (tens of microseconds a change). Kept up to this much, it is
        // reused (more holds memory for nothing: the blocks are smaller);
        // ReturnFreeMemory still gives it all back between screens.
        mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
        // SDL's handlers turn the signals into a quit event, which the
        // window's pump takes as a close.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, g_closeOnSignals ? "0" : "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            ReportError("cannot start SDL: %s", SDL_GetError());
            return false;
        }
    }
    ++g_initCount;
    return true;
}

void CloseOnTerminationSignals(bool on)
{
    std::lock_guard<std::mutex> lock(g_initMutex);
    g_closeOnSignals = on;
}

void Shutdown()
{
    std::lock_guard<std::mutex> lock(g_initMutex);
    if (g_initCount == 0) return;
    if (--g_initCount == 0) SDL_Quit();
}

bool IsInitialised()
{
    std::lock_guard<std::mutex> lock(g_initMutex);
    return g_initCount > 0;
}

uint32_t Milliseconds()
{
    auto d = std::chrono::steady_clock::now() - g_clockBase;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

void Sleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ReturnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ReportError(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::fputs("marrowgate: ", stderr);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    va_end(ap);
}

} // namespace plat
