#pragma once
// GTamberApp: the application. It selects the profile store, creates the main
// window and the game object, links the two and hands the program's whole run
// to the game's main loop.

#include "app/tamber_wnd.h"
#include "game/run_options.h"
#include "game/subsystems.h"
#include "plat/random.h"

#include <cstdint>
#include <memory>

class GTamberGame;

class GTamberApp {
public:
    static constexpr const char* CompanyKey = "Brindlewick";
    static constexpr const char* ApplicationName = "Tallowmere";

    // The run draws from the application's own random generator, or from the
    // one given (a test's).
    explicit GTamberApp(std::unique_ptr<GSubsystems> subsystems = nullptr,
                        GRunOptions options = {});
    GTamberApp(std::unique_ptr<GSubsystems> subsystems, GRunOptions options, plat::Random& random);
    ~GTamberApp();
    GTamberApp(const GTamberApp&) = delete;
    GTamberApp& operator=(const GTamberApp&) = delete;

    // The start-up sequence; always true (failures show later, in the game).
    bool InitInstance();
    // The game's main loop; its result is the program's exit code.
    std::int32_t Run();
    std::int32_t ExitInstance() { return 0; }

    std::unique_ptr<GTamberWnd> mainWindow;
    std::unique_ptr<GTamberGame> game;

private:
    std::unique_ptr<GSubsystems> subsystems_;
    GRunOptions options_;
    plat::Random ownRandom_;
    plat::Random& random_;
};
