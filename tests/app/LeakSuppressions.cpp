// A script's screenshot paints the block numbers with the game's font, which brings in
// fontconfig: its configuration stays for the life of the process. That is fontconfig's;
// leaks in our own code still fail the sanitizer build.

// LeakSanitizer calls this when the program starts, in a build that has it; no other
// build calls it, so it stands unguarded (clang 14 defines no __SANITIZE_ADDRESS__).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
