// A script's screenshot paints the block numbers with the game's font, which brings in
// fontconfig: its configuration stays for the life of the process. That is fontconfig's;
// leaks in our own code still fail the sanitizer build.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
#endif
