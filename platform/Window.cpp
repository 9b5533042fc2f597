#include "platform/Window.h"

#include "platform/EventHooks.h"
#include "platform/NativeWindow.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <epoxy/gl.h>
#include <mutex>
#include <vector>

namespace plat {
namespace {

struct Hook {
    EventHook fn;
    void* user;
};

// One GL context and, once a second context exists where a window may be
// current in only one context at a time (EGL), the hidden window it rests on
// while it does not hold the main window.
struct GLContextRecord {
    SDL_GLContext context = nullptr;
    SDL_Window* park = nullptr;
    bool onWindow = false; // the main window is its surface now
    // This context's framebuffer over the offscreen field (framebuffers are
    // not shared between contexts), attached to the field of that number.
    GLuint fieldFbo = 0;
    unsigned fieldMade = 0;
};

struct WindowState {
    SDL_Window* window = nullptr;
    // Every context may keep the window bound at once (GLX): no context needs
    // a hidden window to rest on, and none rebinds the window per frame.
    bool windowShared = false;
    SDL_GLContext context = nullptr;
    bool fullscreen = false;
    // Full screen without a window manager: the window was made to cover the
    // display here and goes back to its windowed place here too.
    bool coveringDisplay = false;
    // Under X11, what the window really measures (0x0 while minimised), kept
    // by the main thread and read by whichever thread presents: in the units
    // of mouse events and in drawable pixels. Elsewhere SDL is asked each time.
    std::atomic<bool> measured{false};
    std::atomic<int> areaWidth{0}, areaHeight{0}, pixelWidth{0}, pixelHeight{0};
    GLContextRecord main;
    int sharedContexts = 0;
    bool closePosted = false;
    // The bars around the field are black in the window's back buffer at
    // this size: presenting leaves them.
    bool barsBlack = false;
    int barsWidth = 0, barsHeight = 0;
    // Where the window shows the field larger than its own size, the field
    // is drawn offscreen at 1024x768 (a texture and a depth buffer shared
    // by every context) and scaled into the window once, when presenting:
    // every layer is shaded once per field pixel instead of once per window
    // pixel. `fieldMade` numbers the storage, made again after the window.
    // The depth buffer is made only once a draw tests depth there (most
    // screens never do, and it is as large as the colour).
    GLuint fieldColour = 0, fieldDepth = 0;
    unsigned fieldMade = 0;
    bool fieldDepthWanted = false;
    // Windowed and placed before the window manager said how wide its frame
    // is: placed again once it has.
    bool placePending = false;
    WindowMessageHandler handler = nullptr;
    void* handlerUser = nullptr;
    std::vector<Hook> hooks;
};

WindowState g_win;
std::recursive_mutex g_hookMutex;
// The context record current on this thread (null: the main one, or none).
thread_local GLContextRecord* t_context = nullptr;

GLContextRecord* CurrentRecord() { return t_context ? t_context : &g_win.main; }

// Under GLX a window may be current in several contexts at once; under EGL
// (and so with the offscreen driver) only in one.
bool ContextsShareWindow()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0 && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

SDL_Window* CreateParkWindow()
{
    return SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

// The surface a context is bound to between frames.
SDL_Window* RestingSurface(const GLContextRecord* r) { return r->park ? r->park : g_win.window; }

// Makes the main window the surface of the calling thread's context, where
// contexts take turns on it; it stays so until the frame is presented.
bool TakeWindow(GLContextRecord* r)
{
    if (!g_win.window || !r->context) return false;
    if (r->onWindow) return true;
    if (SDL_GL_MakeCurrent(g_win.window, r->context) != 0) return false;
    r->onWindow = true;
    return true;
}

// Back to the hidden window, where the context rests between frames.
void LeaveWindow(GLContextRecord* r)
{
    if (!r->park || !r->onWindow) return;
    SDL_GL_MakeCurrent(r->park, r->context);
    r->onWindow = false;
}

// The GL driver's libraries are loaded by SDL and unloaded again when the
// window goes. Keeping them mapped until exit costs nothing and lets leak
// reports from inside them name their library.
int PinDriverLibrary(struct dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    if (!name || !*name) return 0;
    static const char* const kDriverParts[] = {"dri", "mesa", "EGL", "GLX", "libGL", "LLVM", "gallium", "glapi"};
    for (const char* part : kDriverParts) {
        if (std::strstr(name, part)) {
            dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
        }
    }
    return 0;
}

bool Minimised() { return (SDL_GetWindowFlags(g_win.window) & SDL_WINDOW_MINIMIZED) != 0; }

void StoreWindowSize(int width, int height)
{
    g_win.areaWidth = g_win.pixelWidth = width;
    g_win.areaHeight = g_win.pixelHeight = height;
}

// Measures the window where the window system can be asked. SDL's record of
// the size holds what was requested (under X11 a full-screen window covers the
// display) even when nobody carried it out.
void RefreshWindowSize()
{
    int w = 0, h = 0;
    g_win.measured = g_win.window && NativeWindowSize(g_win.window, &w, &h);
    if (g_win.measured && Minimised()) w = h = 0;
    StoreWindowSize(w, h);
}

// The window's size in the units of its mouse events and in drawable pixels
// (0x0 while minimised or when there is none).
void WindowSizes(int* areaWidth, int* areaHeight, int* pixelWidth, int* pixelHeight)
{
    if (g_win.measured) {
        *areaWidth = g_win.areaWidth;
        *areaHeight = g_win.areaHeight;
        *pixelWidth = g_win.pixelWidth;
        *pixelHeight = g_win.pixelHeight;
        return;
    }
    *areaWidth = *areaHeight = *pixelWidth = *pixelHeight = 0;
    if (!g_win.window || Minimised()) return;
    SDL_GetWindowSize(g_win.window, areaWidth, areaHeight);
    SDL_GL_GetDrawableSize(g_win.window, pixelWidth, pixelHeight);
}

SDL_Rect DisplayBounds()
{
    SDL_Rect bounds{0, 0, kFieldWidth, kFieldHeight};
    const int display = SDL_GetWindowDisplayIndex(g_win.window);
    if (display >= 0) SDL_GetDisplayBounds(display, &bounds);
    return bounds;
}

// Full screen is the window manager's job; with none running nothing would
// change but SDL's record. The window then covers the display itself.
void CoverDisplayIfUnmanaged()
{
    if (NativeWindowManaged(g_win.window)) return;
    const SDL_Rect b = DisplayBounds();
    NativeMoveResize(g_win.window, b.x, b.y, b.w, b.h);
    g_win.coveringDisplay = true;
}

// Where the windowed client area goes on the window's display now.
Viewport WindowedPlaceNow()
{
    SDL_Rect u{0, 0, kFieldWidth, kFieldHeight};
    const int display = g_win.window ? SDL_GetWindowDisplayIndex(g_win.window) : 0;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &u) != 0) SDL_GetDisplayBounds(0, &u);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (g_win.window && !(SDL_GetWindowFlags(g_win.window) & SDL_WINDOW_FULLSCREEN) &&
        SDL_GetWindowBordersSize(g_win.window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    return WindowedPlace(u.x, u.y, u.w, u.h, top, left, bottom, right);
}

// Whether the frame the window manager puts around the window is known
// (none without a manager).
bool FrameKnown()
{
    if (!NativeWindowManaged(g_win.window)) return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(g_win.window, &top, &left, &bottom, &right) == 0 &&
           (top > 0 || left > 0 || bottom > 0 || right > 0);
}

void PlaceWindowed()
{
    g_win.placePending = !FrameKnown();
    const Viewport p = WindowedPlaceNow();
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(g_win.window, &w, &h);
    SDL_GetWindowPosition(g_win.window, &x, &y);
    if (w != p.w || h != p.h) SDL_SetWindowSize(g_win.window, p.w, p.h);
    if (x != p.x || y != p.y) SDL_SetWindowPosition(g_win.window, p.x, p.y);
}

void UncoverDisplay()
{
    if (!g_win.coveringDisplay) return;
    const Viewport p = WindowedPlaceNow();
    NativeMoveResize(g_win.window, p.x, p.y, p.w, p.h);
    g_win.coveringDisplay = false;
}

void Post(WindowMessage m)
{
    // One close request per pump: a click on the close box arrives both as a
    // window event and as the application's quit request.
    if (m == WindowMessage::Close) {
        if (g_win.closePosted) return;
        g_win.closePosted = true;
    }
    if (g_win.handler) g_win.handler(m, g_win.handlerUser);
}

} // namespace

Viewport LetterboxViewport(int windowWidth, int windowHeight)
{
    Viewport v;
    if (windowWidth <= 0 || windowHeight <= 0) return v;
    // Compare aspect ratios in integers: w/h against 1024/768.
    if (static_cast<long long>(windowWidth) * kFieldHeight >= static_cast<long long>(windowHeight) * kFieldWidth) {
        v.h = windowHeight;
        v.w = static_cast<int>(static_cast<long long>(windowHeight) * kFieldWidth / kFieldHeight);
    } else {
        v.w = windowWidth;
        v.h = static_cast<int>(static_cast<long long>(windowWidth) * kFieldHeight / kFieldWidth);
    }
    v.x = (windowWidth - v.w) / 2;
    v.y = (windowHeight - v.h) / 2;
    return v;
}

Viewport WindowedPlace(int usableX, int usableY, int usableW, int usableH, int borderTop, int borderLeft,
                       int borderBottom, int borderRight)
{
    const int availW = usableW - std::max(0, borderLeft) - std::max(0, borderRight);
    const int availH = usableH - std::max(0, borderTop) - std::max(0, borderBottom);
    Viewport p;
    if (availW >= kFieldWidth && availH >= kFieldHeight) {
        p.w = kFieldWidth;
        p.h = kFieldHeight;
    } else {
        // Never less than a quarter of the field, however small the screen.
        const Viewport v = LetterboxViewport(std::max(availW, kFieldWidth / 4), std::max(availH, kFieldHeight / 4));
        p.w = v.w;
        p.h = v.h;
    }
    p.x = usableX + std::max(0, borderLeft) + std::max(0, (availW - p.w) / 2);
    p.y = usableY + std::max(0, borderTop) + std::max(0, (availH - p.h) / 2);
    return p;
}

bool CreateMainWindow(const char* caption, bool fullscreen)
{
    if (g_win.window) return true;
    if (!Init()) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The field is drawn into the window itself: depth for drawing in space,
    // no stencil, no samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Made hidden, in its final mode and place, and shown once: no frame of
    // another size or mode shows first.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Viewport place = WindowedPlaceNow();
    g_win.window = SDL_CreateWindow(caption, place.x, place.y, place.w, place.h, flags);
    if (!g_win.window) {
        ReportError("cannot create the window: %s", SDL_GetError());
        Shutdown();
        return false;
    }
    g_win.context = SDL_GL_CreateContext(g_win.window);
    if (!g_win.context || epoxy_gl_version() < 33) {
        ReportError("cannot create an OpenGL 3.3 context: %s", SDL_GetError());
        DestroyMainWindow();
        return false;
    }
    SDL_GL_SetSwapInterval(0);
    dl_iterate_phdr(PinDriverLibrary, nullptr);
    g_win.fullscreen = fullscreen;
    g_win.windowShared = ContextsShareWindow();
    ListenToNativeEvents();
    // Black wherever nothing was presented yet.
    SetNativeBackgroundBlack(g_win.window);
    if (fullscreen) CoverDisplayIfUnmanaged();
    SDL_ShowWindow(g_win.window);
    // Shown, the window's frame is known: placed again with it, so that the
    // title bar and its close box are on the screen too.
    if (!fullscreen) PlaceWindowed();
    RefreshWindowSize();
    g_win.main = GLContextRecord{g_win.context, nullptr, true};
    t_context = &g_win.main;
    SDL_DisableScreenSaver();
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void DestroyMainWindow()
{
    if (!g_win.window) return;
    if (g_win.context) {
        SDL_GL_MakeCurrent(g_win.window, nullptr);
        SDL_GL_DeleteContext(g_win.context);
        g_win.context = nullptr;
    }
    if (g_win.main.park) SDL_DestroyWindow(g_win.main.park);
    g_win.main = GLContextRecord{};
    // The offscreen field went with the contexts.
    g_win.fieldColour = g_win.fieldDepth = 0;
    g_win.fieldDepthWanted = false;
    ++g_win.fieldMade;
    t_context = nullptr;
    SDL_DestroyWindow(g_win.window);
    g_win.window = nullptr;
    g_win.coveringDisplay = false;
    g_win.placePending = false;
    g_win.barsBlack = false;
    g_win.measured = false;
    StoreWindowSize(0, 0);
    SDL_EnableScreenSaver();
    Shutdown();
}

bool MainWindowExists() { return g_win.window != nullptr; }

void* MainWindowHandle() { return g_win.window; }

SDL_Window* MainSdlWindow() { return g_win.window; }

bool SetFullscreen(bool fullscreen)
{
    if (!g_win.window) return false;
    if (SDL_SetWindowFullscreen(g_win.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    g_win.placePending = false;
    if (fullscreen) {
        CoverDisplayIfUnmanaged();
    } else if (g_win.coveringDisplay) {
        UncoverDisplay();
    } else {
        PlaceWindowed();
    }
    g_win.fullscreen = fullscreen;
    RefreshWindowSize();
    return true;
}

bool IsFullscreen() { return g_win.fullscreen; }

void GetWindowSize(int* width, int* height)
{
    int aw, ah, pw, ph;
    WindowSizes(&aw, &ah, &pw, &ph);
    if (width) *width = pw;
    if (height) *height = ph;
}

void GetWindowArea(int* width, int* height)
{
    int aw, ah, pw, ph;
    WindowSizes(&aw, &ah, &pw, &ph);
    if (width) *width = aw;
    if (height) *height = ah;
}

void SetWindowMessageHandler(WindowMessageHandler handler, void* user)
{
    g_win.handler = handler;
    g_win.handlerUser = user;
}

void AddEventHook(EventHook hook, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(g_hookMutex);
    g_win.hooks.push_back({hook, user});
}

void RemoveEventHook(EventHook hook, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(g_hookMutex);
    auto& h = g_win.hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [&](const Hook& x) { return x.fn == hook && x.user == user; }), h.end());
}

void PumpMessages()
{
    if (!IsInitialised()) return;
    SDL_Event e;
    g_win.closePosted = false;
    while (SDL_PollEvent(&e)) {
        if (g_win.placePending && !g_win.fullscreen && g_win.window && FrameKnown()) PlaceWindowed();
        int w = 0, h = 0;
        if (NativeResizeEvent(e, g_win.window, &w, &h)) {
            if (!Minimised()) StoreWindowSize(w, h);
        } else if (e.type == SDL_QUIT) {
            Post(WindowMessage::Close);
        } else if (e.type == SDL_WINDOWEVENT && g_win.window && e.window.windowID == SDL_GetWindowID(g_win.window)) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: RefreshWindowSize(); break;
            case SDL_WINDOWEVENT_CLOSE: Post(WindowMessage::Close); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Post(WindowMessage::Activate); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Post(WindowMessage::Deactivate); break;
            default: break;
            }
        }
        std::vector<Hook> hooks;
        {
            std::lock_guard<std::recursive_mutex> lock(g_hookMutex);
            hooks = g_win.hooks;
        }
        for (const Hook& h : hooks) h.fn(e, h.user);
    }
}

void PushWindowEvent(WindowMessage message)
{
    if (!g_win.window) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(g_win.window);
    switch (message) {
    case WindowMessage::Close: e.window.event = SDL_WINDOWEVENT_CLOSE; break;
    case WindowMessage::Activate: e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
    case WindowMessage::Deactivate: e.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
    }
    SDL_PushEvent(&e);
    if (message == WindowMessage::Close) {
        SDL_Event q{};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
    }
}

void ShowSystemCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

namespace {

// Makes the context current on its resting surface.
bool MakeResting(GLContextRecord* r)
{
    if (SDL_GL_MakeCurrent(RestingSurface(r), r->context) != 0) return false;
    r->onWindow = !r->park;
    return true;
}

} // namespace

bool MakeMainContextCurrent()
{
    if (!g_win.window || !g_win.context) return false;
    if (!MakeResting(&g_win.main)) return false;
    t_context = &g_win.main;
    return true;
}

void ReleaseCurrentContext()
{
    if (g_win.window) SDL_GL_MakeCurrent(g_win.window, nullptr);
    if (t_context) t_context->onWindow = false;
    t_context = nullptr;
}

namespace {

// A shared context that keeps the window bound like the main one.
void* CreateContextOnWindow()
{
    if (!MakeMainContextCurrent()) return nullptr;
    auto* r = new GLContextRecord;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    r->context = SDL_GL_CreateContext(g_win.window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (r->context) glFinish();
    r->onWindow = true;
    MakeMainContextCurrent();
    if (!r->context) {
        delete r;
        return nullptr;
    }
    ++g_win.sharedContexts;
    return r;
}

} // namespace

void* CreateSharedContext()
{
    if (!g_win.window || !g_win.context) return nullptr;
    if (g_win.windowShared) return CreateContextOnWindow();
    // From now on no context keeps the main window bound between frames.
    if (!g_win.main.park) {
        g_win.main.park = CreateParkWindow();
        if (!g_win.main.park) return nullptr;
    }
    auto* r = new GLContextRecord;
    r->park = CreateParkWindow();
    // The new context shares with the one current on this thread.
    if (!r->park || !MakeMainContextCurrent()) {
        if (r->park) SDL_DestroyWindow(r->park);
        delete r;
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    r->context = SDL_GL_CreateContext(r->park);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (r->context) glFinish();
    // Give the main context back to this thread.
    MakeMainContextCurrent();
    if (!r->context) {
        SDL_DestroyWindow(r->park);
        delete r;
        return nullptr;
    }
    ++g_win.sharedContexts;
    return r;
}

bool MakeContextCurrent(void* context)
{
    auto* r = static_cast<GLContextRecord*>(context);
    if (!g_win.window || !r || !r->context) return false;
    if (!MakeResting(r)) return false;
    t_context = r;
    return true;
}

void DeleteSharedContext(void* context)
{
    auto* r = static_cast<GLContextRecord*>(context);
    if (!r) return;
    GLContextRecord* previous = t_context;
    if (r->context) SDL_GL_DeleteContext(r->context);
    if (r->park) SDL_DestroyWindow(r->park);
    --g_win.sharedContexts;
    delete r;
    // Restore what this thread had current (deleting the context current
    // here leaves none).
    if (previous && previous != r && previous->context) {
        if (SDL_GL_GetCurrentContext() != previous->context) MakeResting(previous);
        t_context = previous;
    } else {
        t_context = nullptr;
    }
}

FieldPlacement CurrentFieldPlacement()
{
    FieldPlacement p;
    // The window's real size, not SDL's record of it (see RefreshWindowSize).
    GetWindowSize(&p.windowWidth, &p.windowHeight);
    p.field = LetterboxViewport(p.windowWidth, p.windowHeight);
    return p;
}

namespace {

// Whether the window shows the field larger than its own size.
bool Enlarged(const FieldPlacement& p) { return p.field.w > kFieldWidth || p.field.h > kFieldHeight; }

// The offscreen field's depth buffer (the caller keeps the renderbuffer
// binding it needs).
void MakeFieldDepthStorage()
{
    glGenRenderbuffers(1, &g_win.fieldDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, g_win.fieldDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kFieldWidth, kFieldHeight);
}

// Makes the offscreen field's storage where it is missing and binds this
// context's framebuffer over it. False when it cannot be made.
bool BindOffscreenField(GLContextRecord* r)
{
    const bool made = !g_win.fieldColour;
    if (made) {
        GLint texture = 0, renderbuffer = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
        glGenTextures(1, &g_win.fieldColour);
        glBindTexture(GL_TEXTURE_2D, g_win.fieldColour);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kFieldWidth, kFieldHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (g_win.fieldDepthWanted) MakeFieldDepthStorage();
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
        ++g_win.fieldMade;
    }
    if (!r->fieldFbo) glGenFramebuffers(1, &r->fieldFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, r->fieldFbo);
    if (r->fieldMade != g_win.fieldMade) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g_win.fieldColour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g_win.fieldDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
        // New storage starts black, as the window does.
        if (made) {
            glDisable(GL_SCISSOR_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glClearColor(0, 0, 0, 1);
            glClearDepth(1.0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        r->fieldMade = g_win.fieldMade;
    }
    return true;
}

} // namespace

FieldPlacement DrawingPlacement()
{
    FieldPlacement p = CurrentFieldPlacement();
    if (!Enlarged(p)) return p;
    FieldPlacement d;
    d.windowWidth = kFieldWidth;
    d.windowHeight = kFieldHeight;
    d.field = Viewport{0, 0, kFieldWidth, kFieldHeight};
    d.offscreen = true;
    return d;
}

bool MakeFieldDepth()
{
    if (g_win.fieldDepth || !DrawingPlacement().offscreen) return false;
    g_win.fieldDepthWanted = true;
    // Made with the colour when that is made.
    if (!g_win.fieldColour) return false;
    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    MakeFieldDepthStorage();
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
    // Every context attaches it the next time it binds the field.
    ++g_win.fieldMade;
    return true;
}

bool FieldHasDepth() { return g_win.fieldDepth != 0; }

bool BindBackBuffer()
{
    GLContextRecord* r = CurrentRecord();
    const FieldPlacement p = DrawingPlacement();
    if (p.offscreen) {
        if (!r->context || !BindOffscreenField(r)) return false;
    } else {
        if (!TakeWindow(r)) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(p.field.x, p.windowHeight - (p.field.y + p.field.h), p.field.w, p.field.h);
    return true;
}

void ClearBackBuffer(float r, float g, float b, float a)
{
    if (!BindBackBuffer()) return;
    const FieldPlacement p = DrawingPlacement();
    glEnable(GL_SCISSOR_TEST);
    glScissor(p.field.x, p.windowHeight - (p.field.y + p.field.h), p.field.w, p.field.h);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(r, g, b, a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

bool BeginWindowRead(bool* taken)
{
    GLContextRecord* r = CurrentRecord();
    if (DrawingPlacement().offscreen) {
        // The field as drawn, before it is scaled into the window.
        *taken = false;
        if (!r->context || !BindOffscreenField(r)) return false;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        return true;
    }
    *taken = !r->onWindow;
    if (!TakeWindow(r)) {
        *taken = false;
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

void EndWindowRead(bool taken)
{
    if (taken) LeaveWindow(CurrentRecord());
}

namespace {

// Clears the parts of the window outside the viewport to black.
void ClearBars(int w, int h, const Viewport& v)
{
    if (v.x <= 0 && v.y <= 0 && v.w >= w && v.h >= h) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glClearColor(0, 0, 0, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (v.w <= 0 || v.h <= 0) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Window rectangles, y up: below and above the viewport, then left and
    // right of it.
    const int top = h - v.y, bottom = h - (v.y + v.h);
    const int rects[4][4] = {
        {0, 0, w, bottom}, {0, top, w, h - top}, {0, bottom, v.x, v.h}, {v.x + v.w, bottom, w - (v.x + v.w), v.h}};
    for (const auto& r : rects) {
        if (r[2] <= 0 || r[3] <= 0) continue;
        glScissor(r[0], r[1], r[2], r[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

bool PresentBackBuffer()
{
    GLContextRecord* r = CurrentRecord();
    if (!TakeWindow(r)) return false;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The field was drawn in place: only the bars are left, when something
    // covered them or the window changed size.
    const FieldPlacement p = CurrentFieldPlacement();
    if (!g_win.barsBlack || g_win.barsWidth != p.windowWidth || g_win.barsHeight != p.windowHeight) {
        ClearBars(p.windowWidth, p.windowHeight, p.field);
        g_win.barsBlack = true;
        g_win.barsWidth = p.windowWidth;
        g_win.barsHeight = p.windowHeight;
    }
    // Or drawn offscreen: scaled into its rectangle, filtered.
    if (Enlarged(p) && r->fieldFbo && r->fieldMade == g_win.fieldMade) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, r->fieldFbo);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        const int bottom = p.windowHeight - (p.field.y + p.field.h);
        glBlitFramebuffer(0, 0, kFieldWidth, kFieldHeight, p.field.x, bottom, p.field.x + p.field.w,
                          bottom + p.field.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    SDL_GL_SwapWindow(g_win.window);
    // Another context may draw next: the frame's commands must be complete
    // before the caller lets it (shared objects are only coherent across
    // contexts once finished).
    if (g_win.sharedContexts > 0) glFinish();
    LeaveWindow(r);
    return true;
}

void MarkBarsDrawn() { g_win.barsBlack = false; }

bool ReadBackBuffer(std::vector<uint8_t>* rgba)
{
    if (!rgba) return false;
    bool taken = false;
    if (!BeginWindowRead(&taken)) return false;
    const FieldPlacement p = DrawingPlacement();
    const Viewport& v = p.field;
    bool ok = v.w > 0 && v.h > 0;
    if (ok) {
        std::vector<uint8_t> raw(static_cast<size_t>(v.w) * v.h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(v.x, p.windowHeight - (v.y + v.h), v.w, v.h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        // GL rows run up; field rows down. A scaled field is brought back to
        // its own size by taking the pixel under each field pixel's centre.
        rgba->resize(static_cast<size_t>(kFieldWidth) * kFieldHeight * 4);
        for (int y = 0; y < kFieldHeight; ++y) {
            const int sy = v.h - 1 - static_cast<int>((static_cast<long long>(y) * 2 + 1) * v.h / (2 * kFieldHeight));
            const uint8_t* row = raw.data() + static_cast<size_t>(sy) * v.w * 4;
            uint8_t* out = rgba->data() + static_cast<size_t>(y) * kFieldWidth * 4;
            if (v.w == kFieldWidth) {
                std::copy_n(row, static_cast<size_t>(kFieldWidth) * 4, out);
                continue;
            }
            for (int x = 0; x < kFieldWidth; ++x) {
                const int sx = static_cast<int>((static_cast<long long>(x) * 2 + 1) * v.w / (2 * kFieldWidth));
                std::copy_n(row + static_cast<size_t>(sx) * 4, 4, out + static_cast<size_t>(x) * 4);
            }
        }
        ok = glGetError() == GL_NO_ERROR;
    }
    EndWindowRead(taken);
    return ok;
}

} // namespace plat

namespace plat {

unsigned TakeGLError()
{
    unsigned first = GL_NO_ERROR;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        if (first == GL_NO_ERROR) first = e;
    return first;
}

bool UploadScratchTexture(int width, int height, uint8_t shade)
{
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, shade);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &tex);
    return tex != 0;
}

} // namespace plat
