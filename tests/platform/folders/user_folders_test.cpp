// The user's folders from a made-up environment: absolute variables win,
// relative ones are ignored, the account's home stands in for a missing HOME,
// and without any home there is no folder at all.

#include "plat/user_folders.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// A made-up environment: variables, the account's home and files by path. Anything not listed
// counts as absent.
struct Environment {
    std::map<std::string, std::string> variables;
    fs::path account;
    std::map<fs::path, std::string> files;

    plat::UserEnvironment Get() const {
        plat::UserEnvironment e;
        // The callbacks capture this and return pointers into the map, so the Environment must
        // outlive the result of Get and its strings must not change while a pointer is in use.
        e.variable = [this](const char* name) -> const char* {
            auto it = variables.find(name);
            // Unset gives nullptr, which differs from a variable set to an empty text.
            return it == variables.end() ? nullptr : it->second.c_str();
        };
        e.readFile = [this](const fs::path& path) -> std::optional<std::string> {
            auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        // With no account the callback itself stays unset, so the folder functions also have to
        // cope without one.
        if (!account.empty()) {
            e.accountHome = [this] { return account; };
        }
        return e;
    }
};

TEST(UserFolders, HomeConfigAndDataHomes) {
    // One environment and the three folders expected from it; an empty path means there is no such
    // folder.
    struct Case {
        const char* what;
        Environment environment;
        fs::path home, config, data;
    };
    const Case cases[] = {
        {"home only",
         {{{"HOME", "/home/a"}}},
         "/home/a",
         "/home/a/.config",
         "/home/a/.local/share"},
        {"homes moved",
         {{{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}}},
         "/home/a",
         "/c",
         "/d"},
        {"relative values ignored",
         {{{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "c"}, {"XDG_DATA_HOME", "d"}}},
         "/home/a",
         "/home/a/.config",
         "/home/a/.local/share"},
        {"the account's home for a missing HOME",
         {{}, "/var/lib/u"},
         "/var/lib/u",
         "/var/lib/u/.config",
         "/var/lib/u/.local/share"},
        {"the account's home for a relative HOME",
         {{{"HOME", "home"}}, "/var/lib/u"},
         "/var/lib/u",
         "/var/lib/u/.config",
         "/var/lib/u/.local/share"},
        {"no home at all", {}, "", "", ""},
        {"a config home without a home", {{{"XDG_CONFIG_HOME", "/c"}}}, "", "/c", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refers back to c.environment, which lives in the table and so lasts long enough.
        const plat::UserEnvironment e = c.environment.Get();
        EXPECT_EQ(plat::HomeFolder(e), c.home);
        EXPECT_EQ(plat::ConfigHome(e), c.config);
        EXPECT_EQ(plat::DataHome(e), c.data);
    }
}

TEST(UserFolders, SystemConfigFoldersKeepTheAbsoluteEntries) {
    struct Case {
        const char* value;
        std::vector<fs::path> dirs;
    };
    // Entries are split at the colons and only absolute ones stay: "rel::/b:" gives rel, an empty
    // one, /b and another empty one, so just /b is left. When nothing is left, or the variable is
    // unset, the default /etc/xdg takes over.
    const Case cases[] = {
        {nullptr, {"/etc/xdg"}}, {"", {"/etc/xdg"}},    {"/a:/b", {"/a", "/b"}},
        {"rel::/b:", {"/b"}},    {"rel", {"/etc/xdg"}},
    };
    for (const Case& c : cases) {
        Environment environment;
        // A null value leaves the variable out altogether, so unset and empty are tested apart.
        if (c.value != nullptr) {
            environment.variables["XDG_CONFIG_DIRS"] = c.value;
        }
        EXPECT_EQ(plat::ConfigDirs(environment.Get()), c.dirs) << (c.value ? c.value : "unset");
    }
}

TEST(UserFolders, ThePicturesFolderComesFromUserDirsInTheConfigHome) {
    Environment environment{{{"HOME", "/home/a"}, {"XDG_CONFIG_HOME", "/c"}}};
    // No user-dirs.dirs file exists yet: the answer is an empty path, not a guess below the home.
    EXPECT_EQ(plat::PicturesFolder(environment.Get()), fs::path());
    // The file is looked for in /c, the moved config home, while $HOME inside it still expands to
    // /home/a.
    environment.files["/c/user-dirs.dirs"] = "XDG_PICTURES_DIR=\"$HOME/Pics\"\n";
    EXPECT_EQ(plat::PicturesFolder(environment.Get()), fs::path("/home/a/Pics"));
    // The account's home expands $HOME when HOME is missing.
    Environment account{{{"XDG_CONFIG_HOME", "/c"}}, "/u"};
    // The same file, but with no HOME variable, so only the account's /u can expand it.
    account.files = environment.files;
    EXPECT_EQ(plat::PicturesFolder(account.Get()), fs::path("/u/Pics"));
}

} // namespace
