// The reference the game's idle cost and start-up are measured against: the
// least an SDL2 + OpenGL 3.3 program does to show a window, a cleared frame
// 30 times a second; with --layers N it also draws N textured, alpha-blended
// quads over the field (1024x768 as the window shows it, letterboxed as the
// game's), the floor of a screen made of N full-field layers. It is no part
// of the engine and links none of it.
//   bench_minimal_gl [--fullscreen] [--layers N]
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kFieldW = 1024, kFieldH = 768;

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
out vec2 vUV;
void main()
{
    gl_Position = vec4(aPos * 2.0 - 1.0, 0.0, 1.0);
    vUV = vec2(aPos.x, 1.0 - aPos.y);
}
)";
const char* const kFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTex;
out vec4 oColour;
void main()
{
    oColour = texture(uTex, vUV) * vec4(1.0, 1.0, 1.0, 0.9);
}
)";

GLuint Shader(GLenum kind, const char* source)
{
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

// What drawing the layers needs: a program, one quad, a field-sized texture.
struct Layers {
    GLuint program = 0, vao = 0, vbo = 0, texture = 0;
    bool Create()
    {
        program = glCreateProgram();
        glAttachShader(program, Shader(GL_VERTEX_SHADER, kVertex));
        glAttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragment));
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) return false;
        const float quad[] = {0, 0, 1, 0, 0, 1, 1, 1};
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        // A picture with some variety, partly transparent.
        std::vector<unsigned> texels(static_cast<size_t>(kFieldW) * kFieldH);
        for (int y = 0; y < kFieldH; ++y)
            for (int x = 0; x < kFieldW; ++x)
                texels[static_cast<size_t>(y) * kFieldW + x] =
                    (static_cast<unsigned>(160 + (x ^ y) % 96) << 24) | static_cast<unsigned>((x * 7) & 0xFF) << 16 |
                    static_cast<unsigned>((y * 5) & 0xFF) << 8 | static_cast<unsigned>((x + y) & 0xFF);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kFieldW, kFieldH, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     texels.data());
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uTex"), 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        return glGetError() == GL_NO_ERROR;
    }
    // n layers over the field's rectangle of a window of w x h pixels.
    void Draw(int n, int w, int h) const
    {
        const double scale = std::min(static_cast<double>(w) / kFieldW, static_cast<double>(h) / kFieldH);
        const int fw = static_cast<int>(kFieldW * scale + 0.5), fh = static_cast<int>(kFieldH * scale + 0.5);
        glViewport((w - fw) / 2, (h - fh) / 2, fw, fh);
        for (int i = 0; i < n; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
};

} // namespace

int main(int argc, char** argv)
{
    bool fullscreen = false;
    int layers = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fullscreen") == 0)
            fullscreen = true;
        else if (std::strcmp(argv[i], "--layers") == 0 && i + 1 < argc)
            layers = std::max(0, std::atoi(argv[++i]));
        else
            return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Full screen covers the display from the start, with or without a
    // window manager to carry the request out (Xvfb has none): the same
    // size as the game's full-screen window.
    SDL_Rect r{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFieldW, kFieldH};
    if (fullscreen && SDL_GetDisplayBounds(0, &r) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", r.x, r.y, r.w, r.h, flags);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(0);
    Layers drawing;
    if (layers > 0 && !drawing.Create()) return 1;
    Uint32 next = SDL_GetTicks();
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) {
                SDL_GL_DeleteContext(context);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return 0;
            }
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (layers > 0) drawing.Draw(layers, w, h);
        SDL_GL_SwapWindow(window);
        next += 33;
        const Uint32 now = SDL_GetTicks();
        if (static_cast<Sint32>(next - now) > 0)
            SDL_Delay(next - now);
        else
            next = now;
    }
}
