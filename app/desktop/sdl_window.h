#pragma once
// The SDL window: resizable, sharp on high-DPI screens (the stage is drawn at the output's
// own pixel size), letterboxed, fullscreen on request, presented with vsync when the
// driver has it. Without a graphics card the canvas is copied straight into the window's
// own pixels rather than through SDL's software renderer.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/letterbox.h"
#include "platform/symbol.h"
#include "render/cairo_canvas.h"

namespace bc::desktop {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool open(const char* title, std::string& error);
    // The application's icon in the title bar, drawn from the game's art.
    void setIcon(const SymbolLibrary& art);
    void toggleFullscreen();
    Uint32 id() const { return SDL_GetWindowID(window_); }

    // The stage's place in the output, in output pixels.
    Letterbox letterbox() const;
    // A point in window coordinates (what mouse events carry) on the stage.
    Point toStage(double windowX, double windowY) const;
    // A point given as fractions of the window (what touch events carry) on the stage.
    Point fractionToStage(double fx, double fy) const;
    // Refreshes a second of the display the window is on (60 where it does not say).
    int refreshRate() const;

    // Readies the canvas for this frame at the letterbox's size: drawing straight into the
    // window's pixels where they are laid out as cairo's, else into its own memory.
    void prepare(CairoCanvas& canvas);
    // Shows the canvas in the letterbox; only the changed pixels travel to the texture (or
    // the window's pixels).
    bool present(const CairoCanvas& canvas, const std::optional<PixelRect>& changed);

private:
    void outputSize(int& w, int& h) const;
    bool presentToSurface(const CairoCanvas& canvas, const std::optional<PixelRect>& changed);
    bool showSurface(SDL_Surface* screen, const CairoCanvas& canvas,
                     const std::optional<PixelRect>& changed);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    // Without a renderer: the sizes of the window's surface and the canvas shown in it last,
    // and whether the canvas draws in the surface itself this frame.
    int shownW_ = 0, shownH_ = 0, shownCanvasW_ = 0, shownCanvasH_ = 0;
    bool inSurface_ = false;
    const void* shownPixels_ = nullptr;  // only compared, to tell a new surface
    std::vector<SDL_Rect> rects_;
    bool fullscreen_ = false;
    SDL_Rect windowed_{0, 0, 0, 0};  // where the window stood before fullscreen
};

}  // namespace bc::desktop
