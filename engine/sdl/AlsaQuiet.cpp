#include "engine/sdl/AlsaQuiet.hpp"

#include <dlfcn.h>

namespace engine {

namespace {

// The shapes of ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool InstallSilentHandler() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return false;
  const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler == nullptr) {
    dlclose(alsa);
    return false;
  }
  setHandler(&DropAlsaError);
  return true;  // the library stays open: closed and loaded again, it would forget the handler
}

}  // namespace

void SilenceAlsaErrors() {
  static const bool installed = InstallSilentHandler();
  static_cast<void>(installed);
}

}  // namespace engine
