// snowshot: the game on the headless host, writing what a player would see.
// See tools/snowshot/Snowshot.h and `snowshot --help`.

#include "tools/snowshot/Snowshot.h"

#include <iostream>

// Fontconfig keeps a process-wide cache it never frees; the leak checker of the
// sanitizer build is told so. Unused in other builds.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    return snowshot::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
