// fontconfig keeps the configuration it parses for the life of the process
// (Pango loads it on a thread of its own); LeakSanitizer would report it at exit.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
