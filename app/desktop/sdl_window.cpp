#include "app/desktop/sdl_window.h"

#include <SDL_syswm.h>

#include <algorithm>

#include "app/desktop/window_icon.h"
#include "render/stage_size.h"

#ifdef BIRDCLAW_X11
#include <X11/Xlib.h>
#endif

namespace bc::desktop {

namespace {

// Whether a window manager runs, to carry out fullscreen requests. On X11 one announces
// itself on the root window; elsewhere the system always does.
bool windowManagerRuns(SDL_Window* window) {
#ifdef BIRDCLAW_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, rest = 0;
        unsigned char* data = nullptr;
        int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                    AnyPropertyType, &type, &format, &count, &rest, &data);
        const bool found = rc == Success && data && count > 0;
        if (data) XFree(data);
        return found;
    }
#else
    (void)window;
#endif
    return true;
}

}  // namespace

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
    if (fullscreen_) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    if (windowManagerRuns(window_)) {
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    // With no window manager nobody honours a fullscreen request: SDL would take the
    // window for the whole display while it stays as it was, and draw a cropped, enlarged
    // picture into it, then keep that size when asked back. Cover the display by hand.
    if (fullscreen_) {
        SDL_Rect display{0, 0, kDrawWidth, kDrawHeight};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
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
    auto upload = [&](const PixelRect& a) {
        SDL_Rect r{a.x, a.y, a.w, a.h};
        const unsigned char* first = canvas.pixels() + a.y * canvas.stride() + 4 * a.x;
        SDL_UpdateTexture(texture_, &r, first, canvas.stride());
    };
    if (!texture_ || textureW_ != canvas.width() || textureH_ != canvas.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, canvas.width(), canvas.height());
        if (!texture_) return false;
        textureW_ = canvas.width();
        textureH_ = canvas.height();
        upload({0, 0, textureW_, textureH_});
    } else if (changed) {
        // Each changed area on its own: the box around them all may be most of the canvas.
        for (const PixelRect& a : canvas.changedAreas()) upload(a);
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
