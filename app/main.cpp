// kvrn: the game program. It installs the SDL backend, makes the data
// directory the current directory and runs the application.

#include "app/tamber_app.h"
#include "plat/backend.h"
#include "plat/data_directory.h"
#include "plat/sdl_backend.h"

#include <cstdio>

int main() {
    if (auto backend = plat::CreateSdlBackend()) {
        plat::SetBackend(std::move(backend));
    }
    if (!plat::EnterDataDirectory()) {
        std::fprintf(stderr, "kvrn: the data directory was not found; files will be missing\n");
    }
    GTamberApp app;
    app.InitInstance();
    const int exitCode = app.Run();
    app.ExitInstance();
    return exitCode;
}
