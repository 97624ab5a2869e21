#pragma once
// The desktop window: an SDL window with an SDL renderer and a streaming
// texture the size of the drawable area. The game is drawn at the drawable size
// (physical pixels on HiDPI screens) into a render::Image, which the window
// copies into the texture and presents.

#include "render/Image.h"

#include <SDL.h>

namespace platform::sdl {

class Window {
public:
    // Throws std::runtime_error with SDL's message when no window can be made.
    Window(const char* title, int width, int height, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Re-reads the window and drawable sizes; true when either changed.
    bool refreshSize();
    int drawableWidth() const { return m_drawableW; }
    int drawableHeight() const { return m_drawableH; }
    // Drawable pixels per window coordinate (2 on a typical HiDPI screen).
    double pixelScaleX() const { return m_windowW > 0 ? double(m_drawableW) / m_windowW : 1.0; }
    double pixelScaleY() const { return m_windowH > 0 ? double(m_drawableH) / m_windowH : 1.0; }

    // Between a window and the desktop-sized borderless full screen.
    void toggleFullscreen();
    // Copies the image into the texture and shows it. An image of another size
    // than the drawable (a resize under way) is stretched to fill it.
    void present(const render::Image& image);

    SDL_Window* handle() const { return m_window; }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureW = 0, m_textureH = 0;
    int m_windowW = 0, m_windowH = 0;
    int m_drawableW = 0, m_drawableH = 0;
};

}  // namespace platform::sdl
