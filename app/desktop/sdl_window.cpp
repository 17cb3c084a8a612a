#include "app/desktop/sdl_window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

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
    // SDL's software renderer would only copy the canvas into a texture of its own and that
    // into the window's pixels: the canvas goes straight into those, and the copy (a canvas
    // of memory) is not kept.
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
        std::string_view(info.name) == "software") {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        if (SDL_GetWindowSurface(window_)) return true;
    }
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

void SdlWindow::outputSize(int& w, int& h) const {
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else
        SDL_GetWindowSizeInPixels(window_, &w, &h);
}

Letterbox SdlWindow::letterbox() const {
    int w = kDrawWidth, h = kDrawHeight;
    outputSize(w, h);
    return Letterbox::fit(w, h);
}

Point SdlWindow::toStage(double windowX, double windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    // High-DPI: the output has more pixels than the window has coordinates.
    return letterbox().toStage(windowX * ow / (ww > 0 ? ww : 1), windowY * oh / (wh > 0 ? wh : 1));
}

Point SdlWindow::fractionToStage(double fx, double fy) const {
    int ow = kDrawWidth, oh = kDrawHeight;
    outputSize(ow, oh);
    return letterbox().toStage(fx * ow, fy * oh);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

bool SdlWindow::present(const CairoCanvas& canvas, const std::optional<PixelRect>& changed) {
    if (!canvas.pixels()) return false;
    if (!renderer_) return presentToSurface(canvas, changed);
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

void SdlWindow::prepare(CairoCanvas& canvas) {
    Letterbox box = letterbox();
    inSurface_ = false;
    if (!renderer_) {
        // Asked again each frame: a resize gives the window new pixels.
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        const bool cairoLayout = screen && !SDL_MUSTLOCK(screen) &&
                                 screen->format->BytesPerPixel == 4 &&
                                 (screen->format->format == SDL_PIXELFORMAT_RGB888 ||
                                  screen->format->format == SDL_PIXELFORMAT_ARGB8888);
        if (cairoLayout && box.x >= 0 && box.y >= 0 && box.x + box.w <= screen->w &&
            box.y + box.h <= screen->h) {
            auto* first =
                static_cast<unsigned char*>(screen->pixels) + box.y * screen->pitch + 4 * box.x;
            inSurface_ = canvas.drawInto(first, box.w, box.h, screen->pitch);
            if (inSurface_) return;
        }
    }
    canvas.resize(box.w, box.h);
}

bool SdlWindow::presentToSurface(const CairoCanvas& canvas,
                                 const std::optional<PixelRect>& changed) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return false;
    if (inSurface_) return showSurface(screen, canvas, changed);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(canvas.pixels()), canvas.width(), canvas.height(), 32,
        canvas.stride(), SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return false;
    // The canvas is opaque: a copy, as the renderer's blend over black came to.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    Letterbox box = letterbox();
    // A new surface (the window changed size) or an expose holds nothing of ours yet.
    const bool whole = !changed || screen->w != shownW_ || screen->h != shownH_ ||
                       canvas.width() != shownCanvasW_ || canvas.height() != shownCanvasH_;
    bool ok = true;
    if (whole) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_Rect dst{box.x, box.y, canvas.width(), canvas.height()};
        ok = SDL_BlitSurface(picture, nullptr, screen, &dst) == 0 &&
             SDL_UpdateWindowSurface(window_) == 0;
    } else {
        rects_.clear();
        for (const PixelRect& a : canvas.changedAreas()) {
            SDL_Rect src{a.x, a.y, a.w, a.h};
            SDL_Rect dst{box.x + a.x, box.y + a.y, a.w, a.h};
            if (SDL_BlitSurface(picture, &src, screen, &dst) != 0) ok = false;
            // The blit leaves dst clipped to the window.
            if (dst.w > 0 && dst.h > 0) rects_.push_back(dst);
        }
        if (ok && !rects_.empty())
            ok = SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size())) == 0;
    }
    SDL_FreeSurface(picture);
    shownW_ = screen->w;
    shownH_ = screen->h;
    shownCanvasW_ = canvas.width();
    shownCanvasH_ = canvas.height();
    return ok;
}

// The canvas is drawn in the surface already: the bars around it are filled when the
// surface is new, and what changed goes to the display.
bool SdlWindow::showSurface(SDL_Surface* screen, const CairoCanvas& canvas,
                            const std::optional<PixelRect>& changed) {
    Letterbox box = letterbox();
    const bool whole = !changed || screen->pixels != shownPixels_ || screen->w != shownW_ ||
                       screen->h != shownH_ || canvas.width() != shownCanvasW_ ||
                       canvas.height() != shownCanvasH_;
    shownPixels_ = screen->pixels;
    shownW_ = screen->w;
    shownH_ = screen->h;
    shownCanvasW_ = canvas.width();
    shownCanvasH_ = canvas.height();
    if (whole) {
        const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
        const int right = box.x + canvas.width(), bottom = box.y + canvas.height();
        const SDL_Rect bars[] = {{0, 0, screen->w, box.y},
                                 {0, bottom, screen->w, screen->h - bottom},
                                 {0, box.y, box.x, canvas.height()},
                                 {right, box.y, screen->w - right, canvas.height()}};
        for (const SDL_Rect& r : bars)
            if (r.w > 0 && r.h > 0) SDL_FillRect(screen, &r, black);
        return SDL_UpdateWindowSurface(window_) == 0;
    }
    rects_.clear();
    for (const PixelRect& a : canvas.changedAreas())
        rects_.push_back({box.x + a.x, box.y + a.y, a.w, a.h});
    return rects_.empty() ||
           SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size())) == 0;
}

}  // namespace bc::desktop
