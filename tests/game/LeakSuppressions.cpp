// Fontconfig keeps a process-wide cache it never frees; the leak checker of the
// sanitizer build is told so (the render tests do the same).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
