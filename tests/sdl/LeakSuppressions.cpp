// The system libraries the backend reaches keep memory for the life of the process
// (fontconfig's configuration, the D-Bus connection SDL opens, Mesa's drivers under
// Xvfb). Those are theirs; leaks in our own code still fail the sanitizer build.

// LeakSanitizer calls this when the program starts, in a build that has it; no other
// build calls it, so it stands unguarded (clang 14 defines no __SANITIZE_ADDRESS__).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus\n"
         "leak:libfontconfig\n"
         "leak:libGLX_mesa\n"
         "leak:libEGL_mesa\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libX11\n";
}
