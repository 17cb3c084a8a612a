#include "app/desktop/sdl_window.h"

#include "app/desktop/window_icon.h"
#include "render/stage_size.h"

namespace bc::desktop {

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const char* title, std::string& error) {
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDrawWidth,
                               kDrawHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kDrawWidth / 4, kDrawHeight / 4);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlWindow::setIcon(const SymbolLibrary& art) { setWindowIcon(window_, art); }

void SdlWindow::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Letterbox SdlWindow::letterbox() const {
    int w = kDrawWidth, h = kDrawHeight;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

Point SdlWindow::toStage(double windowX, double windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // High-DPI: the output has more pixels than the window has coordinates.
    return letterbox().toStage(windowX * ow / (ww > 0 ? ww : 1), windowY * oh / (wh > 0 ? wh : 1));
}

Point SdlWindow::fractionToStage(double fx, double fy) const {
    int ow = kDrawWidth, oh = kDrawHeight;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return letterbox().toStage(fx * ow, fy * oh);
}

double SdlWindow::refreshPeriod() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

bool SdlWindow::present(const CairoCanvas& canvas, const std::optional<PixelRect>& changed) {
    if (!renderer_ || !canvas.pixels()) return false;
    std::optional<PixelRect> area = changed;
    if (!texture_ || textureW_ != canvas.width() || textureH_ != canvas.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, canvas.width(), canvas.height());
        if (!texture_) return false;
        textureW_ = canvas.width();
        textureH_ = canvas.height();
        area = PixelRect{0, 0, textureW_, textureH_};
    }
    if (area) {
        SDL_Rect r{area->x, area->y, area->w, area->h};
        const unsigned char* first = canvas.pixels() + area->y * canvas.stride() + 4 * area->x;
        SDL_UpdateTexture(texture_, &r, first, canvas.stride());
    }
    Letterbox box = letterbox();
    SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace bc::desktop
