// The floor for the game's start: a bare SDL window of the game's size that shows one cleared frame and ends.

#include <SDL.h>

#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
  constexpr int kWidth = 420;
  constexpr int kHeight = 750;
  const Uint64 start = SDL_GetPerformanceCounter();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Quendrel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("first frame after %.1f ms\n", 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                                                 static_cast<double>(SDL_GetPerformanceFrequency()));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
