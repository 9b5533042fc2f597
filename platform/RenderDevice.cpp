#include "platform/RenderDevice.h"

#include "platform/Platform.h"
#include "platform/QuadShaders.h"
#include "platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <epoxy/gl.h>
#include <limits>
#include <mutex>
#include <string>

namespace plat {

struct Texture {
    GLuint id = 0;
    GLuint depth = 0; // renderbuffer, Target textures that asked for one
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::ARGB8888;
    TextureKind kind = TextureKind::Kept;
    // The rectangle from the top-left corner whose every texel is known to
    // be opaque (written opaque and not overwritten since): quads that
    // sample only there, at full vertex alpha, are drawn without blending.
    int opaqueW = 0, opaqueH = 0;
    // Rows from the top, across the whole width, whose every texel is known
    // to be opaque white: a texture white all over gives each quad the
    // colour of its corners, drawn without sampling it.
    int whiteRows = 0;
};

namespace {

// A texture drawn into or cleared: nothing more is known of its texels.
void ForgetContents(Texture* t) { t->opaqueW = t->opaqueH = t->whiteRows = 0; }

// How far the geometry is drawn up and left of the pixel grid (matches the
// vertex shader): enough to break ties at the rasteriser's subpixel precision.
constexpr float kNudge = 1.0f / 256.0f;
// Quads drawn by one call at most; the index buffer is built for this many.
constexpr int kMaxBatchQuads = 16384;

// Follows kQuadVertexInputs. uMap takes pixels to clip space, the shift of
// the geometry included (see GeometryShift).
const char* const kVertexShader = R"(uniform vec4 uMap;
noperspective out vec4 vColour;
noperspective out vec2 vUV;
void main()
{
    gl_Position = vec4(aPos.x * uMap.x + uMap.z, aPos.y * uMap.y + uMap.w, aPos.z * 2.0 - 1.0, 1.0);
    vColour = aColour;
    vUV = aUV;
}
)";

// Placed geometry: the caller's matrix, then the clip space of drawing in
// space (depth 0..w, y up) turned into OpenGL's (depth -w..w): the selected
// viewport's range placed inside the whole target, turned over for render
// targets (their top row is row 0) and shifted as 2D drawing is, so that the
// ends of the range land on pixel centres (see GeometryShift).
const char* const kSpaceVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUV;
uniform mat4 uMatrix;
uniform vec4 uMaterial;
uniform float uVertexColour;
uniform vec4 uPlace; // x scale, x offset, y scale, y offset (offsets per w)
out vec4 vColour;
out vec2 vUV;
void main()
{
    vec4 c = uMatrix * vec4(aPos, 1.0);
    c.x = c.x * uPlace.x + c.w * uPlace.y;
    c.y = c.y * uPlace.z + c.w * uPlace.w;
    c.z = c.z * 2.0 - c.w;
    gl_Position = c;
    vColour = mix(vec4(1.0), aColour, uVertexColour) * uMaterial;
    vUV = aUV;
}
)";

// One program per colour combination, chosen by the defines below: the
// rasteriser runs the plainest shader each state allows.
const char* const kFragmentShader = R"(
INTERPOLATION in vec4 vColour;
INTERPOLATION in vec2 vUV;
uniform sampler2D uTex;
out vec4 oColour;
void main()
{
#if UNTEXTURED
    oColour = vColour;
#else
    vec4 t = texture(uTex, vUV);
#if ARG1 == 0
    vec3 a1 = t.rgb;
#elif ARG1 == 1
    vec3 a1 = vec3(1.0) - t.rgb;
#else
    vec3 a1 = vColour.rgb;
#endif
#if COLOUR_OP == 1
    vec3 c = a1;
#elif COLOUR_OP == 2
    vec3 c = vec3(dot(a1, vec3(1.0 / 3.0)));
#else
    vec3 c = a1 * vColour.rgb;
#endif
    oColour = vec4(c, t.a * vColour.a);
#endif
}
)";

// Program 0 is untextured; 1 + 3 x colour op + arg1 the textured ones.
constexpr int kNumPrograms = 10;

struct Program {
    GLuint id = 0;
    bool failed = false; // did not build: not tried again
    // The context that last wrote the uniforms.
    void* context = nullptr;
    GLint uMap = -1, uTex = -1;
    // Space programs.
    GLint uMatrix = -1, uMaterial = -1, uVertexColour = -1, uPlace = -1;
};

struct MeshBufferData {
    GLuint vbo = 0, ebo = 0;
    size_t indices = 0;
};

int ProgramIndex(const RenderState& s)
{
    if (s.untextured) return 0;
    int op = s.colourOp == ColourOp::Arg1 ? 1 : s.colourOp == ColourOp::Grey ? 2 : 0;
    int arg = s.arg1 == ColourArg::Complement ? 1 : s.arg1 == ColourArg::Vertex ? 2 : 0;
    return 1 + op * 3 + arg;
}

// Objects that cannot be shared between contexts: one set per context.
struct ContextObjects {
    void* context = nullptr;
    GLuint vao = 0;
    GLuint vaoSpace = 0; // space vertices; buffers bound at each draw
    GLuint fbo = 0; // render-target framebuffer; the target is attached on use
    // The vertices given at each draw. Buffers could be shared, but a buffer
    // whose storage another context replaced may still be read from its old
    // storage here: each context fills buffers of its own.
    GLuint vbo = 0;
    GLuint vboSpace = 0; // strips given in memory
};

// The field where frames are drawn (see DrawingPlacement): the letterboxed
// rectangle of the window (window pixels, y down) and its scale against the
// field's own size, or the whole offscreen field.
struct Screen {
    int windowW = 0, windowH = 0;
    Viewport field;
    float scaleX = 1.0f, scaleY = 1.0f;
    bool scaled = false;
    bool offscreen = false;
};

struct Device {
    bool exists = false;
    bool lost = false;
    int failResets = 0;
    Program programs[kNumPrograms];
    Program spacePrograms[kNumPrograms];
    GLuint ebo = 0; // the quads' indices, written once
    GLuint samplers[2] = {0, 0}; // nearest, linear
    std::vector<ContextObjects> contexts;

    // Current selections.
    Texture* target = nullptr;
    int targetW = kFieldWidth, targetH = kFieldHeight;
    int vpX = 0, vpY = 0, vpW = kFieldWidth, vpH = kFieldHeight;
    RenderState state;
    Texture* texture = nullptr;

    // The queued quads (4 vertices each), all with the selections above.
    std::vector<QuadVertex> pending;

    // Where the field lies in the window, taken when a batch of drawing on
    // the screen starts.
    Screen screen;

    // The window's depth holds one value everywhere in the field (no draw
    // has written depth there since it was last cleared whole, at this
    // window size): clearing it to that value again is skipped.
    bool backDepthUniform = false;
    float backDepth = 1.0f;
    int backDepthW = 0, backDepthH = 0;
    bool backDepthOffscreen = false;
    // A whole clear of the window's depth asked for and not yet done: done
    // when the screen is next drawn on, so that asking for it right after a
    // present does not take the window (see Window.h).
    bool backDepthPending = false;
    float backDepthPendingZ = 1.0f;

    // Fill counting: a samples query open over the draws of one frame, in
    // the context counting was switched on in.
    bool countFill = false;
    void* fillContext = nullptr;
    GLuint fillQuery = 0;
    bool fillOpen = false;
    uint64_t filled = 0;
};

Device g_dev;
std::mutex g_texMutex;
int g_liveTextures[2] = {0, 0};
// The bytes the driver holds for the live textures of each kind (texels and
// depth buffers).
uint64_t g_liveTextureBytes[2] = {0, 0};
uint64_t g_peakTextureBytes[2] = {0, 0};
int g_liveMeshBuffers = 0;
std::atomic<uint64_t> g_drawCalls{0};
std::atomic<uint64_t> g_quads{0};

GLuint BuildVariant(int index, bool space)
{
    int op = index ? (index - 1) / 3 : 0, arg = index ? (index - 1) % 3 : 0;
    std::string fragment = "#version 330 core\n#define UNTEXTURED " + std::to_string(index == 0 ? 1 : 0) +
                           "\n#define COLOUR_OP " + std::to_string(op) + "\n#define ARG1 " + std::to_string(arg) +
                           "\n#define INTERPOLATION " + (space ? "" : "noperspective") + "\n" + kFragmentShader;
    std::string vertex = space ? std::string(kSpaceVertexShader) : std::string(kQuadVertexInputs) + kVertexShader;
    return BuildProgram(vertex.c_str(), fragment.c_str());
}

// The program of a state, built the first time a draw needs it (most
// states are never used, and building one costs a compile and a link); null
// when it does not build.
Program* ProgramFor(const RenderState& s, bool space)
{
    Program& p = (space ? g_dev.spacePrograms : g_dev.programs)[ProgramIndex(s)];
    if (p.id || p.failed) return p.id ? &p : nullptr;
    p.id = BuildVariant(ProgramIndex(s), space);
    if (!p.id) {
        p.failed = true;
        return nullptr;
    }
    p.uMap = glGetUniformLocation(p.id, "uMap");
    p.uTex = glGetUniformLocation(p.id, "uTex");
    p.uMatrix = glGetUniformLocation(p.id, "uMatrix");
    p.uMaterial = glGetUniformLocation(p.id, "uMaterial");
    p.uVertexColour = glGetUniformLocation(p.id, "uVertexColour");
    p.uPlace = glGetUniformLocation(p.id, "uPlace");
    return &p;
}

// Attributes 0 (position), 1 (colour) and 2 (texture coordinates) of the
// bound vertex array at the SpaceVertex fields of the bound array buffer.
void SetSpaceVertexLayout()
{
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpaceVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpaceVertex), reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(SpaceVertex), reinterpret_cast<void*>(28));
}

ContextObjects* ContextFor()
{
    void* ctx = SDL_GL_GetCurrentContext();
    if (!ctx) return nullptr;
    for (size_t i = 0; i < g_dev.contexts.size(); ++i) {
        ContextObjects& c = g_dev.contexts[i];
        if (c.context != ctx) continue;
        // A context deleted and another made at the same address: its names
        // mean nothing here any more.
        if (glIsVertexArray(c.vao)) return &c;
        g_dev.contexts.erase(g_dev.contexts.begin() + static_cast<long>(i));
        break;
    }
    ContextObjects c;
    c.context = ctx;
    glGenBuffers(1, &c.vbo);
    glGenBuffers(1, &c.vboSpace);
    glGenVertexArrays(1, &c.vao);
    glBindVertexArray(c.vao);
    glBindBuffer(GL_ARRAY_BUFFER, c.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_dev.ebo);
    SetQuadVertexLayout();
    glGenVertexArrays(1, &c.vaoSpace);
    glGenFramebuffers(1, &c.fbo);
    g_dev.contexts.push_back(c);
    return &g_dev.contexts.back();
}

// Takes where the field is drawn now.
void RefreshScreen()
{
    const FieldPlacement p = DrawingPlacement();
    Screen& s = g_dev.screen;
    s.offscreen = p.offscreen;
    s.windowW = p.windowWidth;
    s.windowH = p.windowHeight;
    s.field = p.field;
    s.scaleX = static_cast<float>(p.field.w) / static_cast<float>(kFieldWidth);
    s.scaleY = static_cast<float>(p.field.h) / static_cast<float>(kFieldHeight);
    s.scaled = p.field.w != kFieldWidth || p.field.h != kFieldHeight;
}

// How far the geometry is drawn right and down of the coordinates given, in
// pixels of the target. Pixel centres sit at integer coordinates: on a
// texture, or on the screen shown at its own size, the geometry moves by half
// a pixel less a small nudge (kNudge), so that an edge on a pixel centre
// includes it on the top and left and excludes it on the bottom and right,
// whatever the rasteriser's own rule for ties. On a scaled screen a quad
// covers the area of the field pixels it names (the nudge kept), and its
// texture coordinates move the half pixel instead (see DrawQuad), so that
// each window pixel samples where its place in the field lies.
float GeometryShift()
{
    return !g_dev.target && g_dev.screen.scaled ? -kNudge : 0.5f - kNudge;
}

// A rectangle of the field (pixels, y down) in the window's GL coordinates
// (y up), within the field's rectangle.
struct GlRect {
    int x = 0, y = 0, w = 0, h = 0;
};
GlRect ScreenRect(int x, int y, int w, int h)
{
    const Screen& s = g_dev.screen;
    auto edge = [](int at, float scale, int origin, int limit) {
        const long v = origin + std::lround(static_cast<double>(at) * scale);
        return static_cast<int>(std::clamp<long>(v, origin, origin + limit));
    };
    const int x0 = edge(x, s.scaleX, s.field.x, s.field.w), x1 = edge(x + w, s.scaleX, s.field.x, s.field.w);
    const int y0 = edge(y, s.scaleY, s.field.y, s.field.h), y1 = edge(y + h, s.scaleY, s.field.y, s.field.h);
    return GlRect{x0, s.windowH - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Whether the selected viewport covers the whole target.
bool WholeViewport()
{
    return g_dev.vpX <= 0 && g_dev.vpY <= 0 && g_dev.vpX + g_dev.vpW >= g_dev.targetW &&
           g_dev.vpY + g_dev.vpH >= g_dev.targetH;
}

// Whether a rectangle of the window is the whole field.
bool WholeField(const GlRect& r)
{
    const Viewport& f = g_dev.screen.field;
    return r.x == f.x && r.w == f.w && r.h == f.h && r.y == g_dev.screen.windowH - (f.y + f.h);
}

// Clears the scissor's rectangle of the window, or the whole window when it
// is the whole field: a clear that does not cover its target is drawn as a
// shaded rectangle by the rasteriser, the bars are cleared when presenting
// instead.
void ClearScreen(const GlRect& r, GLbitfield mask, uint32_t argb)
{
    if (WholeField(r)) {
        glDisable(GL_SCISSOR_TEST);
        if ((mask & GL_COLOR_BUFFER_BIT) && argb != 0xFF000000u && !g_dev.screen.offscreen) MarkBarsDrawn();
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, r.y, r.w, r.h);
    }
    glClear(mask);
}

void ClearWindowDepth(float z)
{
    glDepthMask(GL_TRUE);
    glClearDepth(z);
    ClearScreen(ScreenRect(0, 0, kFieldWidth, kFieldHeight), GL_DEPTH_BUFFER_BIT, 0);
    g_dev.backDepthUniform = true;
    g_dev.backDepth = z;
    g_dev.backDepthW = g_dev.screen.windowW;
    g_dev.backDepthH = g_dev.screen.windowH;
    g_dev.backDepthOffscreen = g_dev.screen.offscreen;
}

// Binds the current target for drawing in this context: a texture whole, or
// the window with the field's rectangle as viewport. The selected viewport
// limits drawing and clearing through the scissor. False when the target
// cannot be bound.
bool BindTarget(ContextObjects* c)
{
    if (!g_dev.target) {
        // A field's depth buffer made for this draw (one that compares or
        // writes depth) takes the depth last cleared to.
        const bool depth = g_dev.state.depthTest && (g_dev.state.depthLess || g_dev.state.depthWrite);
        if (depth && MakeFieldDepth() && !g_dev.backDepthPending) {
            g_dev.backDepthPending = true;
            g_dev.backDepthPendingZ = g_dev.backDepth;
        }
        if (!BindBackBuffer()) return false;
        // A new batch sees the window as it is now.
        if (g_dev.pending.empty()) RefreshScreen();
        const Screen& s = g_dev.screen;
        glViewport(s.field.x, s.windowH - (s.field.y + s.field.h), s.field.w, s.field.h);
        // A window of another size, or the offscreen field instead of the
        // window or back, has another depth buffer: cleared too.
        const bool resized = g_dev.backDepthW != s.windowW || g_dev.backDepthH != s.windowH ||
                             g_dev.backDepthOffscreen != s.offscreen;
        if (g_dev.backDepthPending || resized) {
            ClearWindowDepth(g_dev.backDepthPending ? g_dev.backDepthPendingZ : g_dev.backDepth);
            g_dev.backDepthPending = false;
        }
        // Clears would reach the bars too: the scissor always holds them in.
        const GlRect r = ScreenRect(g_dev.vpX, g_dev.vpY, std::max(0, g_dev.vpW), std::max(0, g_dev.vpH));
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, r.y, r.w, r.h);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, c->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g_dev.target->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g_dev.target->depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    glViewport(0, 0, g_dev.targetW, g_dev.targetH);
    if (WholeViewport()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(g_dev.vpX, g_dev.vpY, std::max(0, g_dev.vpW), std::max(0, g_dev.vpH));
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return true;
}

// Whether a quad (as queued) samples only the opaque part of the current
// texture. A pixel samples within half a texel of the texture coordinates
// its centre takes, which lie within the corners' range; on a scaled screen
// the window's pixels at the quad's edges take coordinates up to a pixel
// beyond it (see DrawQuad), so the range is widened by that much.
bool SamplesOpaque(const QuadVertex* q)
{
    const Texture* t = g_dev.texture;
    if (!t || t->opaqueW <= 0 || t->opaqueH <= 0) return false;
    // Wrapped or filtered, every sample of a wholly opaque texture is.
    if (t->opaqueW >= t->width && t->opaqueH >= t->height) return true;
    float u0 = q[0].u, u1 = q[0].u, v0 = q[0].v, v1 = q[0].v;
    for (int i = 1; i < 4; ++i) {
        u0 = std::min(u0, q[i].u);
        u1 = std::max(u1, q[i].u);
        v0 = std::min(v0, q[i].v);
        v1 = std::max(v1, q[i].v);
    }
    const float W = static_cast<float>(t->width), H = static_cast<float>(t->height);
    float mu = 0.5f, mv = 0.5f;
    const bool scaled = !g_dev.target && g_dev.screen.scaled;
    // Drawn at the target's own pixels, a quad lying along the axes is
    // sampled at its pixels' centres, the first on its left and top edges,
    // the last a pixel short of its right and bottom ones: the coordinates
    // of that last pixel's width are never taken (a whole image's run half a
    // texel past its edge, see the graphics system).
    if (!scaled && q[0].x == q[1].x && q[2].x == q[3].x && q[1].y == q[3].y && q[0].y == q[2].y &&
        q[0].u == q[1].u && q[2].u == q[3].u && q[1].v == q[3].v && q[0].v == q[2].v && q[2].x != q[0].x &&
        q[0].y != q[1].y) {
        // Corners 0 left-bottom, 1 left-top, 2 right-bottom, 3 right-top.
        const float du = (q[2].u - q[0].u) / (q[2].x - q[0].x), dv = (q[0].v - q[1].v) / (q[0].y - q[1].y);
        const float ur = q[2].u - du, vb = q[0].v - dv; // the last pixel's own
        u0 = std::min(q[0].u, ur);
        u1 = std::max(q[0].u, ur);
        v0 = std::min(q[1].v, vb);
        v1 = std::max(q[1].v, vb);
    }
    if (scaled) {
        // The texels one field pixel spans, along each texture axis.
        const float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
        const float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
        const float span = std::max(1.0f, std::min(x1 - x0, y1 - y0));
        mu += (u1 - u0) * W / span;
        mv += (v1 - v0) * H / span;
    }
    // Small slack for the coordinates' rounding. Samples beyond the
    // texture's edges clamp to its outer texels: the rectangle starts at the
    // top-left corner, so only its right and bottom sides can be crossed,
    // and not where the rectangle reaches the texture's edge.
    constexpr float kSlack = 1.0f / 64.0f;
    return (t->opaqueW >= t->width || u1 * W + mu <= static_cast<float>(t->opaqueW) + kSlack) &&
           (t->opaqueH >= t->height || v1 * H + mv <= static_cast<float>(t->opaqueH) + kSlack);
}

// Whether textures are filtered linearly: as the state says, and always on
// a scaled screen, filtered as a whole scaled frame would be.
bool SampledLinearly(const RenderState& s) { return s.linearFilter || (!g_dev.target && g_dev.screen.scaled); }

// Whether a quad (as queued) lies along the axes at one texel a pixel with
// every pixel's centre on a texel's centre: filtered linearly, each pixel
// would take its one texel whole, so the nearest texel is the same colour
// for less work. Off a centre by at most kOffCentre of a texel, the linear
// sample differs from the texel by under one level in 255.
bool OneTexelAPixel(const QuadVertex* q, float W, float H)
{
    // Corners 0 left-bottom, 1 left-top, 2 right-bottom, 3 right-top.
    if (!(q[0].x == q[1].x && q[2].x == q[3].x && q[1].y == q[3].y && q[0].y == q[2].y && q[0].u == q[1].u &&
          q[2].u == q[3].u && q[1].v == q[3].v && q[0].v == q[2].v && q[2].x != q[0].x && q[0].y != q[1].y))
        return false;
    constexpr float kOffCentre = 1.0f / 512.0f;
    const float dudx = (q[2].u - q[0].u) / (q[2].x - q[0].x), dvdy = (q[0].v - q[1].v) / (q[0].y - q[1].y);
    if (std::fabs(std::fabs(dudx * W) - 1.0f) > 1e-5f || std::fabs(std::fabs(dvdy * H) - 1.0f) > 1e-5f) return false;
    // Where the first pixel's centre samples, in texels (see DrawQuad: the
    // geometry is drawn GeometryShift() right and down).
    const float shift = GeometryShift();
    const float px = std::floor(q[0].x), py = std::floor(q[1].y);
    const float tu = (q[0].u + (px + 0.5f - q[0].x - shift) * dudx) * W;
    const float tv = (q[1].v + (py + 0.5f - q[1].y - shift) * dvdy) * H;
    auto onCentre = [](float t) { return std::fabs(t - std::floor(t) - 0.5f) <= kOffCentre; };
    return onCentre(tu) && onCentre(tv);
}

// Whether the queued quads are sampled by nearest texel: as the state says
// when it does not filter, and when every quad is one texel a pixel.
bool PendingNearest(const RenderState& s)
{
    if (!SampledLinearly(s)) return true;
    const Texture* t = g_dev.texture;
    if (s.untextured || !t || g_dev.pending.empty() || (!g_dev.target && g_dev.screen.scaled)) return false;
    const float W = static_cast<float>(t->width), H = static_cast<float>(t->height);
    for (size_t i = 0; i + 3 < g_dev.pending.size(); i += 4)
        if (!OneTexelAPixel(&g_dev.pending[i], W, H)) return false;
    return true;
}

// Whether blending the queued quads would give their own colour: plain
// alpha blending of quads whose every corner is opaque, untextured or
// sampling only opaque texels of a texture whose alpha the colour operation
// keeps. Drawn without blending, the rasteriser fills them as it clears.
//
// Textured quads sampled by nearest texel stay blended: Mesa's llvmpipe
// (22.3) draws such a quad white when blending is off in a process allowed
// two or six CPUs (the same calls, states and texels as in one allowed
// four or eight), and the same quad blended or linearly filtered comes out
// right everywhere.
bool PendingOpaque(const RenderState& s, bool nearest)
{
    if (s.additive || s.blendOp != BlendOp::Add) return false;
    for (const QuadVertex& v : g_dev.pending)
        if ((v.colour >> 24) != 0xFF) return false;
    if (s.untextured) return true;
    if (nearest) return false;
    for (size_t i = 0; i + 3 < g_dev.pending.size(); i += 4)
        if (!SamplesOpaque(&g_dev.pending[i])) return false;
    return true;
}

// Everything of a state but the program; `opaque` draws without blending
// what blending would leave as it is.
void ApplyFixedState(const RenderState& s, bool opaque = false, bool nearest = false)
{
    if (s.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(s.depthLess ? GL_LESS : GL_ALWAYS);
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    if (s.cullCcw) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // The window is stored upside down relative to textures: the
        // winding seen on screen flips between the two.
        glFrontFace(g_dev.target ? GL_CCW : GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (opaque)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
    glBlendEquation(s.blendOp == BlendOp::Max ? GL_MAX : s.blendOp == BlendOp::Min ? GL_MIN : GL_FUNC_ADD);
    glBlendFunc(GL_SRC_ALPHA, s.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glPolygonMode(GL_FRONT_AND_BACK, s.wireframe ? GL_LINE : GL_FILL);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g_dev.texture ? g_dev.texture->id : 0);
    glBindSampler(0, g_dev.samplers[SampledLinearly(s) && !nearest ? 1 : 0]);
}

// Makes a program current. Its uniforms are shared by every context, but each
// context keeps its own copy of what it last handed to the driver and
// renews it only when a write changes a stored value: a value another
// context has already stored would leave this one drawing with its old copy.
// The first time in a context after another, each uniform is written a value
// never stored (NaN) before the real one, so the real write counts.
void UseProgram(Program& p)
{
    glUseProgram(p.id);
    void* ctx = SDL_GL_GetCurrentContext();
    if (p.context == ctx) return;
    p.context = ctx;
    const float n = std::numeric_limits<float>::quiet_NaN();
    const float m[16] = {n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n};
    if (p.uMap >= 0) glUniform4fv(p.uMap, 1, m);
    if (p.uMatrix >= 0) glUniformMatrix4fv(p.uMatrix, 1, GL_FALSE, m);
    if (p.uMaterial >= 0) glUniform4fv(p.uMaterial, 1, m);
    if (p.uVertexColour >= 0) glUniform1f(p.uVertexColour, n);
    if (p.uPlace >= 0) glUniform4fv(p.uPlace, 1, m);
}

bool ApplyState(const RenderState& s, bool opaque = false, bool nearest = false)
{
    Program* program = ProgramFor(s, false);
    if (!program) return false;
    Program& p = *program;
    ApplyFixedState(s, opaque, nearest);
    UseProgram(p);
    glUniform1i(p.uTex, 0);
    const float sx = 2.0f / static_cast<float>(g_dev.targetW), sy = 2.0f / static_cast<float>(g_dev.targetH);
    const float g = GeometryShift();
    // Textures keep the field's top at row 0, the window at its last row.
    if (g_dev.target)
        glUniform4f(p.uMap, sx, sy, g * sx - 1.0f, g * sy - 1.0f);
    else
        glUniform4f(p.uMap, sx, -sy, g * sx - 1.0f, 1.0f - g * sy);
    return true;
}

void Flush();
void OpenFillCount();

// Binds the target with the selected viewport as the drawing area, applies
// the state and the space program for a draw; null when nothing can be
// drawn.
ContextObjects* BeginSpaceDraw(const SpaceDraw& d)
{
    if (!g_dev.exists) return nullptr;
    Flush();
    ContextObjects* c = ContextFor();
    Program* program = ProgramFor(g_dev.state, true);
    if (!c || !program || !BindTarget(c)) return nullptr;
    Program& p = *program;
    ApplyFixedState(g_dev.state);
    if (!g_dev.target && g_dev.state.depthTest && g_dev.state.depthWrite) g_dev.backDepthUniform = false;
    UseProgram(p);
    glUniform1i(p.uTex, 0);
    glUniformMatrix4fv(p.uMatrix, 1, GL_FALSE, d.matrix);
    glUniform4fv(p.uMaterial, 1, d.material);
    glUniform1f(p.uVertexColour, d.vertexColour ? 1.0f : 0.0f);
    // The viewport's range from -1 to 1 in x (left to right) and y (top to
    // bottom as seen) spans its pixels, placed in the target's clip space.
    const float W = static_cast<float>(g_dev.targetW), H = static_cast<float>(g_dev.targetH);
    const float w = static_cast<float>(std::max(1, g_dev.vpW)), h = static_cast<float>(std::max(1, g_dev.vpH));
    const float g2 = 2.0f * GeometryShift();
    const float ox = (2.0f * static_cast<float>(g_dev.vpX) + w + g2) / W - 1.0f;
    const float oy = (2.0f * static_cast<float>(g_dev.vpY) + h + g2) / H - 1.0f;
    if (g_dev.target)
        glUniform4f(p.uPlace, w / W, ox, -h / H, oy);
    else
        glUniform4f(p.uPlace, w / W, ox, h / H, -oy);
    glBindVertexArray(c->vaoSpace);
    if (g_dev.target) ForgetContents(g_dev.target);
    OpenFillCount();
    return c;
}

void EndSpaceDraw() { g_drawCalls.fetch_add(1, std::memory_order_relaxed); }

// Opens the fill query before a draw when counting (in its own context).
void OpenFillCount()
{
    if (!g_dev.countFill || g_dev.fillOpen || !g_dev.fillQuery) return;
    if (SDL_GL_GetCurrentContext() != g_dev.fillContext) return;
    glBeginQuery(GL_SAMPLES_PASSED, g_dev.fillQuery);
    g_dev.fillOpen = true;
}

// Closes the fill query and adds what it counted (waits for its draws).
void CloseFillCount()
{
    if (!g_dev.fillOpen || SDL_GL_GetCurrentContext() != g_dev.fillContext) return;
    glEndQuery(GL_SAMPLES_PASSED);
    g_dev.fillOpen = false;
    GLuint64 n = 0;
    glGetQueryObjectui64v(g_dev.fillQuery, GL_QUERY_RESULT, &n);
    g_dev.filled += n;
}

// The state the queued quads are drawn with: the state selected, or,
// where the texture is white all over and only multiplies the corners'
// colours, the same without the texture (the same colours, none sampled).
RenderState DrawnState()
{
    RenderState s = g_dev.state;
    const Texture* t = g_dev.texture;
    if (!s.untextured && t && t->whiteRows >= t->height && s.colourOp == ColourOp::Modulate &&
        s.arg1 == ColourArg::Texture)
        s.untextured = true;
    return s;
}

void Flush()
{
    if (g_dev.pending.empty()) return;
    ContextObjects* c = ContextFor();
    if (!c || !BindTarget(c)) {
        g_dev.pending.clear();
        return;
    }
    const RenderState drawn = DrawnState();
    const bool nearest = PendingNearest(drawn);
    if (!ApplyState(drawn, PendingOpaque(drawn, nearest), nearest)) {
        g_dev.pending.clear();
        return;
    }
    if (!g_dev.target && g_dev.state.depthTest && g_dev.state.depthWrite) g_dev.backDepthUniform = false;
    if (g_dev.target) ForgetContents(g_dev.target);
    glBindVertexArray(c->vao);
    glBindBuffer(GL_ARRAY_BUFFER, c->vbo);
    size_t bytes = g_dev.pending.size() * sizeof(QuadVertex);
    // Fresh storage each time, so the driver need not wait for the last draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), g_dev.pending.data(), GL_STREAM_DRAW);
    GLsizei quads = static_cast<GLsizei>(g_dev.pending.size() / 4);
    OpenFillCount();
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
    g_drawCalls.fetch_add(1, std::memory_order_relaxed);
    g_quads.fetch_add(static_cast<uint64_t>(quads), std::memory_order_relaxed);
    g_dev.pending.clear();
}

void ForgetSelections()
{
    g_dev.pending.clear();
    g_dev.target = nullptr;
    g_dev.targetW = kFieldWidth;
    g_dev.targetH = kFieldHeight;
    g_dev.vpX = g_dev.vpY = 0;
    g_dev.vpW = kFieldWidth;
    g_dev.vpH = kFieldHeight;
    g_dev.texture = nullptr;
    g_dev.state = RenderState();
}

// The storage a texture's texels and depth buffer take.
uint64_t TextureBytes(const Texture* t)
{
    const uint64_t texels = uint64_t(t->width) * uint64_t(t->height);
    return texels * (t->format == TextureFormat::ARGB8888 ? 4u : 2u) + (t->depth ? texels * 2u : 0u);
}

void CountTexture(const Texture* t, int delta)
{
    std::lock_guard<std::mutex> lock(g_texMutex);
    const int i = t->kind == TextureKind::Target ? 1 : 0;
    g_liveTextures[i] += delta;
    if (delta > 0) {
        g_liveTextureBytes[i] += TextureBytes(t);
        g_peakTextureBytes[i] = std::max(g_peakTextureBytes[i], g_liveTextureBytes[i]);
    } else
        g_liveTextureBytes[i] -= std::min(g_liveTextureBytes[i], TextureBytes(t));
}

} // namespace

bool CreateRenderDevice(bool fullscreen)
{
    if (g_dev.exists) return ResetRenderDevice(fullscreen);
    if (!MainWindowExists() || !SDL_GL_GetCurrentContext()) return false;
    if (IsFullscreen() != fullscreen && !SetFullscreen(fullscreen)) return false;
    // The plainest textured program now: a driver that cannot build it
    // cannot draw at all.
    if (!ProgramFor(RenderState(), false)) {
        DestroyRenderDevice();
        return false;
    }
    std::vector<uint32_t> idx = QuadIndices(kMaxBatchQuads);
    glGenBuffers(1, &g_dev.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_dev.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glGenSamplers(2, g_dev.samplers);
    for (int i = 0; i < 2; ++i) {
        GLint f = i ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(g_dev.samplers[i], GL_TEXTURE_MIN_FILTER, f);
        glSamplerParameteri(g_dev.samplers[i], GL_TEXTURE_MAG_FILTER, f);
        glSamplerParameteri(g_dev.samplers[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(g_dev.samplers[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    g_dev.pending.reserve(static_cast<size_t>(kMaxBatchQuads) * 4);
    ForgetSelections();
    g_dev.lost = false;
    g_dev.failResets = 0;
    g_dev.exists = true;
    if (glGetError() != GL_NO_ERROR) {
        DestroyRenderDevice();
        return false;
    }
    return true;
}

bool ResetRenderDevice(bool fullscreen)
{
    if (!g_dev.exists) return false;
    g_dev.pending.clear();
    if (g_dev.failResets > 0) {
        --g_dev.failResets;
        return false;
    }
    if (LiveTextureCount(TextureKind::Target) > 0 || LiveMeshBufferCount() > 0) return false;
    if (IsFullscreen() != fullscreen && !SetFullscreen(fullscreen)) return false;
    ForgetSelections();
    g_dev.backDepthUniform = false;
    g_dev.backDepthPending = false;
    g_dev.backDepthW = g_dev.backDepthH = 0;
    g_dev.lost = false;
    return true;
}

void DestroyRenderDevice()
{
    bool built = false;
    for (int i = 0; i < kNumPrograms; ++i) built = built || g_dev.programs[i].id || g_dev.spacePrograms[i].id;
    if (!built && !g_dev.exists) return;
    void* ctx = SDL_GL_GetCurrentContext();
    if (ctx) {
        for (ContextObjects& c : g_dev.contexts) {
            // Buffers belong to every context; the rest of other contexts'
            // objects go with those contexts.
            if (c.vbo) glDeleteBuffers(1, &c.vbo);
            if (c.vboSpace) glDeleteBuffers(1, &c.vboSpace);
            if (c.context != ctx) continue;
            glDeleteVertexArrays(1, &c.vao);
            glDeleteVertexArrays(1, &c.vaoSpace);
            glDeleteFramebuffers(1, &c.fbo);
        }
        for (Program& p : g_dev.programs)
            if (p.id) glDeleteProgram(p.id);
        for (Program& p : g_dev.spacePrograms)
            if (p.id) glDeleteProgram(p.id);
        if (g_dev.ebo) glDeleteBuffers(1, &g_dev.ebo);
        if (g_dev.fillQuery && g_dev.fillContext == ctx) {
            if (g_dev.fillOpen) glEndQuery(GL_SAMPLES_PASSED);
            glDeleteQueries(1, &g_dev.fillQuery);
        }
        if (g_dev.samplers[0]) glDeleteSamplers(2, g_dev.samplers);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    g_dev = Device();
}

bool RenderDeviceExists() { return g_dev.exists; }
bool RenderDeviceUsable() { return g_dev.exists && !g_dev.lost; }
void SimulateLostDevice()
{
    if (g_dev.exists) g_dev.lost = true;
}
void FailNextResets(int count) { g_dev.failResets = std::max(0, count); }

// Every texel of the rows ANDed together (a narrow texel in the low half):
// the rows are opaque where its alpha bits all stay set, white where every
// bit does.
static uint32_t RowsAnd(const void* texels, bool wide, int width, int rows, int pitch)
{
    uint32_t all = 0xFFFFFFFFu;
    for (int r = 0; r < rows; ++r) {
        const size_t at = static_cast<size_t>(r) * static_cast<size_t>(pitch);
        if (wide) {
            const uint32_t* p = static_cast<const uint32_t*>(texels) + at;
            for (int x = 0; x < width; ++x) all &= p[x];
        } else {
            const uint16_t* p = static_cast<const uint16_t*>(texels) + at;
            for (int x = 0; x < width; ++x) all &= 0xFFFF0000u | p[x];
        }
    }
    return all;
}

// A rectangle of a texture written with texels that may not be opaque: the
// opaque rectangle keeps what lies outside it, the larger way.
static void LoseOpacity(Texture* t, int x, int y, int width, int height)
{
    if (x >= t->opaqueW || y >= t->opaqueH || x + width <= 0 || y + height <= 0) return;
    const long keepLeft = static_cast<long>(std::max(0, x)) * t->opaqueH;
    const long keepTop = static_cast<long>(std::max(0, y)) * t->opaqueW;
    if (keepLeft >= keepTop)
        t->opaqueW = std::max(0, x);
    else
        t->opaqueH = std::max(0, y);
}

// Rows written at the left edge: the opaque rectangle grows down over
// opaque rows that continue it, and loses what transparent ones cover.
static void NoteUpload(Texture* t, int y, int width, int rows, bool opaque)
{
    if (!opaque) {
        LoseOpacity(t, 0, y, width, rows);
        return;
    }
    if (t->opaqueH == 0 || t->opaqueW == 0) {
        if (y == 0) {
            t->opaqueW = width;
            t->opaqueH = rows;
        }
    } else if (y <= t->opaqueH && y + rows > t->opaqueH) {
        if (width < t->opaqueW && static_cast<long>(width) * (y + rows) <= static_cast<long>(t->opaqueW) * t->opaqueH)
            return; // narrower: the rectangle as it is holds more
        t->opaqueW = std::min(t->opaqueW, width);
        t->opaqueH = y + rows;
    }
}

// Rows written at the left edge: the white rows grow down over white rows
// as wide as the texture that continue them, and end where others begin.
static void NoteWhite(Texture* t, int y, int width, int rows, bool white)
{
    if (white && width == t->width) {
        if (y <= t->whiteRows) t->whiteRows = std::max(t->whiteRows, y + rows);
    } else {
        t->whiteRows = std::min(t->whiteRows, y);
    }
}

// Draws what is queued when it uses this texture (as source or target).
static void FlushIfUses(const Texture* texture)
{
    if (texture && (texture == g_dev.texture || texture == g_dev.target)) Flush();
}

// Clears a rectangle of a texture (texture rows, top first) to transparent
// black through this context's target framebuffer; the current target is
// bound again afterwards.
static bool ClearTexture(Texture* t, int x, int y, int width, int height)
{
    ContextObjects* c = ContextFor();
    if (!c) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, c->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        const bool whole = x == 0 && y == 0 && width == t->width && height == t->height;
        if (whole) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, width, height);
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Every draw binds its target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

Texture* CreateTexture(int width, int height, TextureFormat format, TextureKind kind, bool depth, bool zeroed)
{
    if (!g_dev.exists || width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
    if (kind == TextureKind::Target) format = TextureFormat::ARGB8888;
    Texture* t = new Texture;
    t->width = width;
    t->height = height;
    t->format = format;
    t->kind = kind;
    glGenTextures(1, &t->id);
    glBindTexture(GL_TEXTURE_2D, t->id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Storage alone; zeroed by the rasteriser's clear, not from a buffer of
    // zeros built and copied here.
    glTexImage2D(GL_TEXTURE_2D, 0, format == TextureFormat::ARGB8888 ? GL_RGBA8 : GL_RGB5_A1, width, height, 0,
                 GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    if (depth && kind == TextureKind::Target) {
        glGenRenderbuffers(1, &t->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    }
    glBindTexture(GL_TEXTURE_2D, g_dev.texture ? g_dev.texture->id : 0);
    if (glGetError() != GL_NO_ERROR || (zeroed && !ClearTexture(t, 0, 0, width, height))) {
        if (t->depth) glDeleteRenderbuffers(1, &t->depth);
        glDeleteTextures(1, &t->id);
        delete t;
        return nullptr;
    }
    CountTexture(t, 1);
    return t;
}

bool ZeroTexels(Texture* texture, int x, int y, int width, int height)
{
    if (!texture || x < 0 || y < 0 || width <= 0 || height <= 0) return texture != nullptr;
    width = std::min(width, texture->width - x);
    height = std::min(height, texture->height - y);
    if (width <= 0 || height <= 0) return true;
    FlushIfUses(texture);
    LoseOpacity(texture, x, y, width, height);
    texture->whiteRows = std::min(texture->whiteRows, y);
    return ClearTexture(texture, x, y, width, height);
}


void DeleteTexture(Texture* texture)
{
    if (!texture) return;
    FlushIfUses(texture);
    if (g_dev.texture == texture) g_dev.texture = nullptr;
    if (g_dev.target == texture) SetRenderTarget(nullptr);
    if (texture->depth) glDeleteRenderbuffers(1, &texture->depth);
    if (texture->id) glDeleteTextures(1, &texture->id);
    CountTexture(texture, -1);
    delete texture;
}

int TextureWidth(const Texture* texture) { return texture ? texture->width : 0; }
int TextureHeight(const Texture* texture) { return texture ? texture->height : 0; }
bool TextureHasDepth(const Texture* texture) { return texture && texture->depth != 0; }
unsigned TextureGlName(const Texture* texture) { return texture ? texture->id : 0; }

int LiveTextureCount(TextureKind kind)
{
    std::lock_guard<std::mutex> lock(g_texMutex);
    return g_liveTextures[kind == TextureKind::Target ? 1 : 0];
}

uint64_t LiveTextureBytes(TextureKind kind)
{
    std::lock_guard<std::mutex> lock(g_texMutex);
    return g_liveTextureBytes[kind == TextureKind::Target ? 1 : 0];
}

uint64_t PeakTextureBytes(TextureKind kind)
{
    std::lock_guard<std::mutex> lock(g_texMutex);
    return g_peakTextureBytes[kind == TextureKind::Target ? 1 : 0];
}

void ResetPeakTextureBytes()
{
    std::lock_guard<std::mutex> lock(g_texMutex);
    for (int i = 0; i < 2; ++i) g_peakTextureBytes[i] = g_liveTextureBytes[i];
}

bool UploadTexels(Texture* texture, const void* texels, int y, int width, int rows, int pitch)
{
    if (!texture || !texels || y < 0 || width < 1 || rows < 1 || pitch < width) return false;
    if (width > texture->width || rows > texture->height - y) return false;
    FlushIfUses(texture);
    bool wide = texture->format == TextureFormat::ARGB8888;
    const uint32_t all = RowsAnd(texels, wide, width, rows, pitch);
    NoteUpload(texture, y, width, rows, wide ? (all >> 24) == 0xFFu : (all & 0x8000u) != 0);
    NoteWhite(texture, y, width, rows, wide && all == 0xFFFFFFFFu);
    glBindTexture(GL_TEXTURE_2D, texture->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, wide ? 4 : 2);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_BGRA,
                    wide ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_SHORT_1_5_5_5_REV, texels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, g_dev.texture ? g_dev.texture->id : 0);
    return glGetError() == GL_NO_ERROR;
}

bool ReadTexels(Texture* texture, std::vector<uint32_t>* argb)
{
    if (!texture || !argb) return false;
    FlushIfUses(texture);
    argb->assign(static_cast<size_t>(texture->width) * texture->height, 0u);
    glBindTexture(GL_TEXTURE_2D, texture->id);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb->data());
    glBindTexture(GL_TEXTURE_2D, g_dev.texture ? g_dev.texture->id : 0);
    return glGetError() == GL_NO_ERROR;
}

bool SetRenderTarget(Texture* target)
{
    if (!g_dev.exists) return false;
    if (target && target->kind != TextureKind::Target) return false;
    Flush();
    Texture* old = g_dev.target;
    g_dev.target = target;
    g_dev.targetW = target ? target->width : kFieldWidth;
    g_dev.targetH = target ? target->height : kFieldHeight;
    g_dev.vpX = g_dev.vpY = 0;
    g_dev.vpW = g_dev.targetW;
    g_dev.vpH = g_dev.targetH;
    ContextObjects* c = ContextFor();
    if (!c || !BindTarget(c)) {
        g_dev.target = old;
        g_dev.targetW = old ? old->width : kFieldWidth;
        g_dev.targetH = old ? old->height : kFieldHeight;
        g_dev.vpW = g_dev.targetW;
        g_dev.vpH = g_dev.targetH;
        return false;
    }
    return true;
}

Texture* CurrentRenderTarget() { return g_dev.target; }

void SetViewport(int x, int y, int width, int height)
{
    if (x == g_dev.vpX && y == g_dev.vpY && width == g_dev.vpW && height == g_dev.vpH) return;
    Flush();
    g_dev.vpX = x;
    g_dev.vpY = y;
    g_dev.vpW = width;
    g_dev.vpH = height;
}

void ClearTarget(bool colour, uint32_t argb, bool depth, float z)
{
    if (!g_dev.exists || (!colour && !depth)) return;
    Flush();
    if (depth && !g_dev.target && WholeViewport()) {
        // The window's depth over the whole field: nothing to do when it holds
        // the value everywhere already (a frame that drew no depth), else done
        // when the screen is next drawn on. A whole depth clear every frame is
        // the largest fill of an idle frame.
        depth = false;
        g_dev.backDepthPending = !(g_dev.backDepthUniform && g_dev.backDepth == z);
        g_dev.backDepthPendingZ = z;
        if (!colour) return;
    }
    ContextObjects* c = ContextFor();
    if (!c || !BindTarget(c)) return;
    if (depth && !g_dev.target) g_dev.backDepthUniform = false;
    GLbitfield mask = 0;
    if (colour) {
        glClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (g_dev.target) {
        if (colour) ForgetContents(g_dev.target);
        glClear(mask);
    } else
        ClearScreen(ScreenRect(g_dev.vpX, g_dev.vpY, std::max(0, g_dev.vpW), std::max(0, g_dev.vpH)), mask, argb);
}

void SetRenderState(const RenderState& state)
{
    if (state == g_dev.state) return;
    Flush();
    g_dev.state = state;
}

const RenderState& CurrentRenderState() { return g_dev.state; }

void SetTexture(Texture* texture)
{
    if (texture == g_dev.texture) return;
    Flush();
    g_dev.texture = texture;
}

namespace {

// Whether a quad is a rectangle lying along the axes, and its extent.
bool AxisRectangle(const QuadVertex q[4], float* x0, float* y0, float* x1, float* y1)
{
    *x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x});
    *x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    *y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
    *y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    for (int i = 0; i < 4; ++i)
        if ((q[i].x != *x0 && q[i].x != *x1) || (q[i].y != *y0 && q[i].y != *y1)) return false;
    // A strip of a rectangle: its first and last corners are opposite, and so
    // are the middle two.
    return !(q[0].x == q[3].x || q[0].y == q[3].y || q[1].x == q[2].x || q[1].y == q[2].y);
}

// Whether a quad covers every pixel drawing can reach: the selected
// viewport within the target (the field, on the screen).
bool CoversViewport(const QuadVertex q[4])
{
    float x0, y0, x1, y1;
    if (!AxisRectangle(q, &x0, &y0, &x1, &y1)) return false;
    const float vx0 = static_cast<float>(std::max(0, g_dev.vpX)), vy0 = static_cast<float>(std::max(0, g_dev.vpY));
    const float vx1 = static_cast<float>(std::min(g_dev.targetW, g_dev.vpX + g_dev.vpW));
    const float vy1 = static_cast<float>(std::min(g_dev.targetH, g_dev.vpY + g_dev.vpH));
    return x0 <= vx0 && y0 <= vy0 && x1 >= vx1 && y1 >= vy1;
}

// Whether a quad as queued hides everything under it wherever drawing can
// reach: opaque at every corner and sampling only opaque texels (or none),
// plainly blended, tested against no depth, over the whole viewport.
bool HidesViewport(const QuadVertex q[4])
{
    const RenderState& s = g_dev.state;
    if (s.wireframe || s.depthTest || s.cullCcw || s.additive || s.blendOp != BlendOp::Add) return false;
    for (int i = 0; i < 4; ++i)
        if ((q[i].colour >> 24) != 0xFF) return false;
    return (s.untextured || SamplesOpaque(q)) && CoversViewport(q);
}

// An opaque plain-coloured rectangle lying along the axes, drawn with
// states under which it only replaces what it covers, is cleared instead of
// shaded: the rasteriser fills whole tiles at memory speed (a background
// covering the field every frame is most of an idle frame's cost).
bool ClearsAsRectangle(const QuadVertex q[4])
{
    const RenderState& s = g_dev.state;
    if (!s.untextured || s.wireframe || s.depthTest || s.cullCcw || s.additive || s.blendOp != BlendOp::Add)
        return false;
    if ((q[0].colour >> 24) != 0xFF) return false;
    for (int i = 1; i < 4; ++i)
        if (q[i].colour != q[0].colour) return false;
    float x0, y0, x1, y1;
    if (!AxisRectangle(q, &x0, &y0, &x1, &y1)) return false;
    // The pixels the rasteriser would cover, within the viewport and the
    // target: on a texture those whose centres lie in [x0, x1) x [y0, y1).
    int x, y, w, h;
    if (g_dev.target) {
        const double limX0 = std::max(0, g_dev.vpX), limY0 = std::max(0, g_dev.vpY);
        const double limX1 = std::min(g_dev.targetW, g_dev.vpX + g_dev.vpW);
        const double limY1 = std::min(g_dev.targetH, g_dev.vpY + g_dev.vpH);
        const double px0 = std::clamp(std::ceil(static_cast<double>(x0)), limX0, limX1);
        const double px1 = std::clamp(std::ceil(static_cast<double>(x1)), limX0, limX1);
        const double py0 = std::clamp(std::ceil(static_cast<double>(y0)), limY0, limY1);
        const double py1 = std::clamp(std::ceil(static_cast<double>(y1)), limY0, limY1);
        if (!(px0 < px1 && py0 < py1)) return true; // covers no pixel
        x = static_cast<int>(px0);
        w = static_cast<int>(px1 - px0);
        y = static_cast<int>(py0);
        h = static_cast<int>(py1 - py0);
    } else {
        // In the window: the pixels whose centres lie in the rectangle as it
        // is drawn there (see GeometryShift), within the viewport's part of
        // the field; GL rows run up.
        const Screen& sc = g_dev.screen;
        const GlRect lim = ScreenRect(g_dev.vpX, g_dev.vpY, std::max(0, g_dev.vpW), std::max(0, g_dev.vpH));
        const double g = GeometryShift();
        auto first = [](double edge) { return std::ceil(edge - 0.5); };
        const double wx0 = first(sc.field.x + (x0 + g) * sc.scaleX), wx1 = first(sc.field.x + (x1 + g) * sc.scaleX);
        const double wy0 = first(sc.field.y + (y0 + g) * sc.scaleY), wy1 = first(sc.field.y + (y1 + g) * sc.scaleY);
        const double gx0 = std::clamp(wx0, double(lim.x), double(lim.x + lim.w));
        const double gx1 = std::clamp(wx1, double(lim.x), double(lim.x + lim.w));
        // Window rows, y down, of the viewport's part of the field.
        const double top = sc.windowH - (lim.y + lim.h), bottom = sc.windowH - lim.y;
        const double gy0 = std::clamp(wy0, top, bottom), gy1 = std::clamp(wy1, top, bottom);
        if (!(gx0 < gx1 && gy0 < gy1)) return true; // covers no pixel
        x = static_cast<int>(gx0);
        w = static_cast<int>(gx1 - gx0);
        h = static_cast<int>(gy1 - gy0);
        y = sc.windowH - static_cast<int>(gy1);
    }
    // What is queued lies under it whole.
    if (CoversViewport(q)) g_dev.pending.clear();
    Flush();
    ContextObjects* c = ContextFor();
    if (!c || !BindTarget(c)) return true;
    const uint32_t argb = q[0].colour;
    glClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(argb & 0xFF) / 255.0f, 1.0f);
    if (g_dev.target) {
        ForgetContents(g_dev.target);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        ClearScreen(GlRect{x, y, w, h}, GL_COLOR_BUFFER_BIT, argb);
    }
    // The next draw binds the target and its scissor again.
    BindTarget(c);
    return true;
}

// A quad that leaves its target as it is: blended by its alpha (plainly or
// added) with alpha 0 at every corner, so at every pixel, and writing no
// depth.
bool Invisible(const QuadVertex q[4])
{
    const RenderState& s = g_dev.state;
    if (s.blendOp != BlendOp::Add || (s.depthTest && s.depthWrite)) return false;
    return ((q[0].colour | q[1].colour | q[2].colour | q[3].colour) >> 24) == 0;
}

} // namespace

void DrawQuad(const QuadVertex corners[4])
{
    if (!g_dev.exists || Invisible(corners)) return;
    // A new batch on the screen sees the window as it is now.
    if (!g_dev.target && g_dev.pending.empty()) RefreshScreen();
    if (ClearsAsRectangle(corners)) return;
    if (g_dev.pending.size() >= static_cast<size_t>(kMaxBatchQuads) * 4) Flush();
    size_t at = g_dev.pending.size();
    g_dev.pending.insert(g_dev.pending.end(), corners, corners + 4);
    // The geometry is drawn GeometryShift() right and down of where it is
    // given, half a pixel in all: move the texture coordinates by the rest,
    // along the quad's own gradient (from its first triangle), so each pixel
    // samples where its centre lies in the quad as given.
    QuadVertex* q = &g_dev.pending[at];
    float ax = q[1].x - q[0].x, ay = q[1].y - q[0].y, bx = q[2].x - q[0].x, by = q[2].y - q[0].y;
    float det = ax * by - ay * bx;
    if (det == 0.0f) return;
    float au = q[1].u - q[0].u, av = q[1].v - q[0].v, bu = q[2].u - q[0].u, bv = q[2].v - q[0].v;
    // d/dx and d/dy of u and v; the shift is their sum times the rest.
    float dudx = (au * by - bu * ay) / det, dudy = (bu * ax - au * bx) / det;
    float dvdx = (av * by - bv * ay) / det, dvdy = (bv * ax - av * bx) / det;
    const float rest = 0.5f - GeometryShift();
    float du = (dudx + dudy) * rest, dv = (dvdx + dvdy) * rest;
    for (int i = 0; i < 4; ++i) {
        q[i].u -= du;
        q[i].v -= dv;
    }
    // Whatever is queued before a quad that hides it all is never seen (the
    // queued quads share its states, so none writes depth either).
    if (at > 0 && HidesViewport(q)) g_dev.pending.erase(g_dev.pending.begin(), g_dev.pending.begin() + static_cast<long>(at));
}

void FlushQuads() { Flush(); }

bool PresentFrame()
{
    if (!g_dev.exists) return false;
    if (g_dev.lost) {
        g_dev.pending.clear();
        return false;
    }
    Flush();
    CloseFillCount();
    bool ok = PresentBackBuffer();
    // Another context may use what this one drew.
    glFlush();
    return ok;
}

bool CopyBackBufferToTexture(Texture* texture, int x, int y, int width, int height)
{
    if (!g_dev.exists || !texture || texture->kind != TextureKind::Target) return false;
    width = std::min({width, texture->width, kFieldWidth - x});
    height = std::min({height, texture->height, kFieldHeight - y});
    if (x < 0 || y < 0 || width <= 0 || height <= 0) return false;
    Flush();
    ContextObjects* c = ContextFor();
    bool taken = false;
    if (!c || !BeginWindowRead(&taken)) return false;
    // The rectangle as the window shows it now.
    RefreshScreen();
    const GlRect from = ScreenRect(x, y, width, height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, c->fbo);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id, 0);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    bool ok = from.w > 0 && from.h > 0 && glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // GL rows of the window run up from the field's bottom; texture rows
        // run up from the field's top: the copy turns the rectangle over,
        // brought back to the field's size where the window scales it.
        const bool same = from.w == width && from.h == height;
        glBlitFramebuffer(from.x, from.y, from.x + from.w, from.y + from.h, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                          same ? GL_NEAREST : GL_LINEAR);
        // The copy is opaque.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, width, height);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
        texture->opaqueW = width;
        texture->opaqueH = height;
        texture->whiteRows = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EndWindowRead(taken);
    return ok && glGetError() == GL_NO_ERROR;
}

bool ReadFrame(std::vector<uint8_t>* rgba)
{
    Flush();
    bool ok = ReadBackBuffer(rgba);
    return ok;
}

uint64_t DrawCallCount() { return g_drawCalls.load(std::memory_order_relaxed); }

uint64_t QuadCount() { return g_quads.load(std::memory_order_relaxed); }

void CountFill(bool on)
{
    if (!g_dev.exists || on == g_dev.countFill) return;
    Flush();
    CloseFillCount();
    g_dev.countFill = on;
    if (!on) return;
    void* ctx = SDL_GL_GetCurrentContext();
    if (g_dev.fillQuery && ctx != g_dev.fillContext) g_dev.fillQuery = 0; // that context's name
    if (!g_dev.fillQuery) glGenQueries(1, &g_dev.fillQuery);
    g_dev.fillContext = ctx;
}

uint64_t FilledPixelCount()
{
    if (!g_dev.exists) return 0;
    Flush();
    CloseFillCount();
    return g_dev.filled;
}

uint64_t FieldPixelsShown()
{
    if (g_dev.pending.empty()) RefreshScreen();
    const Screen& s = g_dev.screen;
    return static_cast<uint64_t>(std::max(0, s.field.w)) * static_cast<uint64_t>(std::max(0, s.field.h));
}

// ---------------------------------------------------------------------------
// Drawing in space

struct MeshBuffer : MeshBufferData {};

void DrawSpaceStrip(const SpaceVertex* vertices, int count, const SpaceDraw& draw)
{
    if (!vertices || count < 3) return;
    ContextObjects* c = BeginSpaceDraw(draw);
    if (!c) return;
    glBindBuffer(GL_ARRAY_BUFFER, c->vboSpace);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(SpaceVertex)), vertices, GL_STREAM_DRAW);
    SetSpaceVertexLayout();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
    EndSpaceDraw();
}

MeshBuffer* CreateMeshBuffer(const SpaceVertex* vertices, size_t vertexCount, const uint32_t* indices,
                             size_t indexCount)
{
    if (!g_dev.exists || !vertices || !indices || vertexCount == 0 || indexCount == 0) return nullptr;
    auto* b = new MeshBuffer;
    b->indices = indexCount;
    glGenBuffers(1, &b->vbo);
    glBindBuffer(GL_ARRAY_BUFFER, b->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(SpaceVertex)), vertices,
                 GL_STATIC_DRAW);
    // Filled through the array binding: an element binding would change the
    // vertex array bound now. Buffers take either role when drawn.
    glGenBuffers(1, &b->ebo);
    glBindBuffer(GL_ARRAY_BUFFER, b->ebo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t)), indices, GL_STATIC_DRAW);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteBuffers(1, &b->vbo);
        glDeleteBuffers(1, &b->ebo);
        delete b;
        return nullptr;
    }
    ++g_liveMeshBuffers;
    return b;
}

void DeleteMeshBuffer(MeshBuffer* buffer)
{
    if (!buffer) return;
    if (buffer->vbo) glDeleteBuffers(1, &buffer->vbo);
    if (buffer->ebo) glDeleteBuffers(1, &buffer->ebo);
    --g_liveMeshBuffers;
    delete buffer;
}

int LiveMeshBufferCount() { return g_liveMeshBuffers; }

void DrawMeshBuffer(MeshBuffer* buffer, size_t first, size_t count, const SpaceDraw& draw)
{
    if (!buffer || count == 0 || first >= buffer->indices) return;
    count = std::min(count, buffer->indices - first);
    if (!BeginSpaceDraw(draw)) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer->vbo);
    SetSpaceVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer->ebo);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));
    EndSpaceDraw();
}

} // namespace plat
