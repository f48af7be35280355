// The set-up's command line: values joined or separate, and every value that
// is missing or empty refused with a reason.
#include "install/setup/setup_options.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using setup::SetupAction;

// An empty result means the command line was refused, and `why` then holds the reason. Taking the
// vector by value lets a test hand over a braced list.
std::optional<setup::SetupOptions> Parse(std::vector<std::string> arguments, std::string& why) {
    return setup::ParseSetupOptions(arguments, why);
}

TEST(SetupOptions, UnderstoodCommandLines) {
    const struct {
        std::vector<std::string> arguments;
        SetupAction action;
        // Empty means the option was not given. A relative prefix such as "p" is expected back
        // exactly as typed.
        std::optional<std::filesystem::path> prefix, data;
    } cases[] = {
        {{}, SetupAction::Install, {}, {}},
        {{"--prefix", "/opt/c"}, SetupAction::Install, "/opt/c", {}},
        {{"--prefix=/opt/c", "--data=/d"}, SetupAction::Install, "/opt/c", "/d"},
        {{"--uninstall", "--prefix", "p"}, SetupAction::Uninstall, "p", {}},
        {{"--register-only", "--prefix=/usr"}, SetupAction::RegisterOnly, "/usr", {}},
        {{"--version"}, SetupAction::Version, {}, {}},
        {{"--prefix", "/x", "-h"}, SetupAction::Help, "/x", {}},
    };
    // The last row shows that a value given before the action is kept: --prefix /x followed by -h
    // yields Help with the prefix still set.
    for (const auto& c : cases) {
        std::string why;
        const auto options = Parse(c.arguments, why);
        ASSERT_TRUE(options) << why;
        EXPECT_EQ(options->action, c.action) << why;
        EXPECT_EQ(options->prefix, c.prefix);
        EXPECT_EQ(options->data, c.data);
    }
}

// Another option is not taken as a value, so --prefix followed by --uninstall counts as a missing
// value. An empty value gets its own reason, "needs a folder", whether it is joined or separate.
TEST(SetupOptions, MissingAndEmptyValuesAreRefused) {
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"--prefix"}, "--prefix needs a value"},
        {{"--uninstall", "--prefix"}, "--prefix needs a value"},
        {{"--prefix", "--uninstall"}, "--prefix needs a value"},
        {{"--prefix", ""}, "--prefix needs a folder"},
        {{"--prefix="}, "--prefix needs a folder"},
        {{"--data"}, "--data needs a value"},
        {{"--data="}, "--data needs a folder"},
        {{"--uninstall", "--register-only"}, "goes with no other action"},
        {{"--prefixx=/a"}, "unknown argument --prefixx=/a"},
        {{"install"}, "unknown argument install"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(Parse(c.arguments, why)) << c.arguments[0];
        // The reason may stand anywhere in the message, so the words around it are free to change.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

} // namespace
