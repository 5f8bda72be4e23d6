// The platform's floor for start-up figures: what any game of this kind does before
// its first picture, and nothing of this game's own. SDL's video and a window like the
// game's, the sound device opened through SDL's audio as the game opens it (playing
// silence), the game's font found through fontconfig as the game finds it and opened
// with SDL_ttf, one line of text drawn, one frame presented; then it quits.

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

#include "bench/FloorKit.hpp"

namespace {

// The file fontconfig picks for the game's font, or an empty path.
std::string FontFile() {
  if (FcInit() != FcTrue) return {};
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold"));
  if (wanted == nullptr) return {};
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  std::string path;
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
    path = reinterpret_cast<const char*>(file);
  if (match != nullptr) FcPatternDestroy(match);
  return path;
}

void PlaySilence(void*, Uint8* stream, int bytes) { SDL_memset(stream, 0, static_cast<size_t>(bytes)); }

// 16-bit stereo at 44100 Hz in buffers of 1024 frames, the game's format; 0: no device.
SDL_AudioDeviceID OpenSoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &PlaySilence;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

void DrawLine(SDL_Renderer* renderer, TTF_Font* font) {
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Twofold", SDL_Color{255, 255, 255, 255});
  if (text == nullptr) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
  const SDL_Rect where{40, 40, text->w, text->h};
  SDL_FreeSurface(text);
  if (texture == nullptr) return;
  SDL_RenderCopy(renderer, texture, nullptr, &where);
  SDL_DestroyTexture(texture);
}

}  // namespace

int main(int, char**) {
  floor_kit::MainBegan();
  const floor_kit::FloorWindow opened = floor_kit::OpenWindow();
  if (opened.renderer == nullptr) return 1;
  SDL_Window* window = opened.window;
  SDL_Renderer* renderer = opened.renderer;
  const SDL_AudioDeviceID sound = OpenSoundDevice();
  if (sound == 0) std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
  const std::string fontFile = FontFile();
  TTF_Font* font = TTF_Init() == 0 && !fontFile.empty() ? TTF_OpenFont(fontFile.c_str(), 48) : nullptr;
  if (font == nullptr) std::fprintf(stderr, "no font: %s\n", fontFile.c_str());
  SDL_SetRenderDrawColor(renderer, 20, 22, 30, 255);
  SDL_RenderClear(renderer);
  if (font != nullptr) DrawLine(renderer, font);
  SDL_RenderPresent(renderer);
  floor_kit::FirstFramePresented();
  floor_kit::QuitAsked();
  if (font != nullptr) TTF_CloseFont(font);
  TTF_Quit();
  if (sound != 0) SDL_CloseAudioDevice(sound);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
