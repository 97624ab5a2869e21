#include "platform/sdl/Window.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace platform::sdl {

Window::Window(const char* title, int width, int height, bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The game paces itself at its frame rate, so no vsync: a present must not
    // block the loop for a display refresh. The picture is drawn whole on the
    // processor and shown at its own size, so where the system can take it
    // straight (X11's shared memory, Windows) it goes there without a graphics
    // driver: loading one costs tens of MB and, without a graphics card, a
    // software one costs processor time on every present too. Elsewhere
    // (Wayland, macOS, whose pixels may be finer than the window's points) the
    // picture goes through the accelerated renderer.
    const char* video = SDL_GetCurrentVideoDriver();
    const bool direct = video && (std::strcmp(video, "x11") == 0 || std::strcmp(video, "windows") == 0);
    if (direct) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(m_window);
        throw std::runtime_error("cannot draw into the window: " + why);
    }
    refreshSize();
}

Window::~Window() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

bool Window::refreshSize() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    if (SDL_GetRendererOutputSize(m_renderer, &dw, &dh) != 0) {
        dw = ww;
        dh = wh;
    }
    const bool changed = ww != m_windowW || wh != m_windowH || dw != m_drawableW || dh != m_drawableH;
    m_windowW = ww;
    m_windowH = wh;
    m_drawableW = dw;
    m_drawableH = dh;
    return changed;
}

void Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present(const render::Image& image) {
    if (image.width() <= 0 || image.height() <= 0) return;
    if (!m_texture || m_textureW != image.width() || m_textureH != image.height()) {
        if (m_texture) SDL_DestroyTexture(m_texture);
        // Cairo's ARGB32 is a native-endian 32-bit word with alpha on top, which
        // is what SDL calls ARGB8888. The image is opaque, so premultiplication
        // does not matter and no blending is wanted.
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, image.width(),
                                      image.height());
        if (!m_texture) return;
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        m_textureW = image.width();
        m_textureH = image.height();
    }
    SDL_UpdateTexture(m_texture, nullptr, image.data(), image.stride());
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

}  // namespace platform::sdl
