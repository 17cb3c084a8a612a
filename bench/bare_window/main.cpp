// The yardstick for the window's CPU use: an SDL window of the same size that clears and
// presents 60 frames a second, streaming a texture of the same size, for N seconds.
#include <SDL.h>

#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          800, 480, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, 800, 480)
                                    : nullptr;
    if (!texture) return 1;
    std::vector<Uint32> pixels(800 * 480, 0xff336699u);
    const Uint64 start = SDL_GetTicks64();
    Uint64 next = start;
    while (SDL_GetTicks64() - start < Uint64(seconds * 1000)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 800 * 4);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        next += 1000 / 60;
        const Uint64 now = SDL_GetTicks64();
        if (next > now) SDL_Delay(Uint32(next - now));
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
