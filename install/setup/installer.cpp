/*
 * Puts the game below a prefix and takes it away again. Install checks the payload, removes an
 * earlier installation, and then copies and writes through a Transaction, which remembers the
 * files and folders it made. Registration follows, and the manifest comes last, listing what the
 * Transaction remembers; a failure on the way rolls the Transaction back. Uninstall works from
 * that manifest alone: it resolves each entry against the real prefix, then removes files,
 * manifest and empty folders in that order.
 */
#include "install/setup/installer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace setup {
namespace {

const char* const kPrograms[] = {"kvrn", "roomsave"};
const char* const kManualPages[] = {"kvrn.6", "roomsave.6", "setup.6"};

// Files written so far, so a failed installation can be taken back.
class Transaction {
public:
    bool Copy(const fs::path& from, const fs::path& to, std::string& error) {
        std::error_code e;
        if (!MakeParents(to, error))
            return false;
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, e);
        if (e) {
            error = "cannot copy " + from.string() + " to " + to.string() + ": " + e.message();
            return false;
        }
        // Recorded only once the copy has succeeded, since RollBack and the manifest both work
        // from this list.
        written.push_back(to);
        return true;
    }
    bool Write(const fs::path& to, const std::string& text, std::string& error) {
        if (!MakeParents(to, error))
            return false;
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffered text, so the test below also catches a write that fails
        // only at that point, such as on a full disk.
        out.close();
        if (!out) {
            error = "cannot write " + to.string();
            return false;
        }
        written.push_back(to);
        return true;
    }
    // Goes backwards through both lists. MakeParents records an outer folder before the ones
    // inside it, so the reverse order empties a folder before its own turn comes. Errors are
    // ignored, because a folder that still holds something else is meant to stay.
    void RollBack() {
        std::error_code e;
        for (auto it = written.rbegin(); it != written.rend(); ++it)
            fs::remove(*it, e);
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            fs::remove(*it, e); // only empty folders go
    }
    const std::vector<fs::path>& Written() const { return written; }
    const std::vector<fs::path>& Created() const { return created; }

private:
    // Walks up from the file's folder to the first one that exists, then creates the missing ones
    // from the outside in. With only /usr/local present, a file in /usr/local/share/kvrn collects
    // share/kvrn and then share, and creates share first. A relative path ends the walk when its
    // parent becomes empty.
    bool MakeParents(const fs::path& file, std::string& error) {
        std::vector<fs::path> missing;
        std::error_code e;
        for (fs::path p = file.parent_path(); !p.empty() && !fs::exists(p, e); p = p.parent_path())
            missing.push_back(p);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            // A false result without an error code means the folder is already there, which is no
            // failure.
            if (!fs::create_directory(*it, e) && e) {
                error = "cannot create " + it->string() + ": " + e.message();
                return false;
            }
            created.push_back(*it);
        }
        return true;
    }
    std::vector<fs::path> written;
    std::vector<fs::path> created;
};

// Writes one tagged line for each file and folder, in the form Uninstall parses. It creates no
// folder itself, so it relies on the data files having been copied into layout.data before. The
// manifest does not list itself; Uninstall removes it separately.
bool WriteManifest(const Layout& layout, const Transaction& t, std::string& error) {
    std::ofstream out(layout.manifest, std::ios::trunc);
    for (const fs::path& file : t.Written())
        out << "file " << file.string() << "\n";
    for (const fs::path& dir : t.Created())
        out << "dir " << dir.string() << "\n";
    out.close();
    if (!out)
        error = "cannot write " + layout.manifest.string();
    return static_cast<bool>(out);
}

// Whether path lies below root, component by component (both resolved).
bool IsBelow(const fs::path& root, const fs::path& path, bool orEqual) {
    // Comparing whole components keeps /usr/local2/x from counting as below /usr/local, which a
    // comparison of the plain text would allow.
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty() && std::next(r) == root.end())
            break; // a trailing separator
        if (p == path.end() || *p != *r)
            return false;
    }
    // All of root has matched here. If path has no component left, it is root itself, which only
    // orEqual lets through.
    return orEqual || p != path.end();
}

// Where a manifest entry really lies: its parent folder resolved through any
// links, joined with its own name (never followed, so a link is taken as the
// link). Nothing when that is not below the real prefix (or the prefix itself,
// when orEqual), or when the entry cannot be resolved.
std::optional<fs::path> RealPlaceBelow(const fs::path& realPrefix, const fs::path& entry,
                                       bool orEqual) {
    // Normalising takes out "." and ".." before the name is split off. "/usr/local/share/.."
    // becomes "/usr/local/", whose file name is empty, so the next test refuses it.
    const fs::path normal = entry.lexically_normal();
    const fs::path name = normal.filename();
    if (!normal.is_absolute() || name.empty() || name == "." || name == "..")
        return std::nullopt;
    std::error_code e;
    // The parent must exist to be resolved, so an entry whose folder is already gone is dropped
    // here.
    const fs::path parent = fs::canonical(normal.parent_path(), e);
    if (e)
        return std::nullopt;
    const fs::path place = parent / name;
    if (!IsBelow(realPrefix, place, orEqual))
        return std::nullopt;
    return place;
}

// The data files the generators wrote, relative to the data directory, from
// the lists they leave in its "generated" folder (one relative path a line),
// so that nothing else lying in the folder is installed.
bool ListedDataFiles(const fs::path& data, std::vector<fs::path>& files, std::string& error) {
    std::error_code e;
    std::vector<fs::path> lists;
    for (fs::directory_iterator it(data / "generated", e), end; !e && it != end; it.increment(e))
        if (it->path().extension() == ".list" && it->is_regular_file(e))
            lists.push_back(it->path());
    // A missing "generated" folder ends up here too: the iterator only sets the error code, and
    // the loop finds nothing.
    if (lists.empty()) {
        error = "the data directory " + data.string() +
                " has no list of generated files (generated/*.list); build it again";
        return false;
    }
    // The set drops duplicates, so a file named by two lists is copied and recorded once.
    std::set<fs::path> listed;
    for (const fs::path& list : lists) {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) {
            if (line.empty())
                continue;
            // Normalised before the test, so that "a/../../b" turns into "../b" and its first
            // component gives it away. A single bad line fails the whole listing and leaves the
            // caller's files untouched.
            const fs::path file = fs::path(line).lexically_normal();
            if (file.is_absolute() || file.empty() || *file.begin() == ".." ||
                !fs::is_regular_file(data / file, e)) {
                error = list.string() + " lists " + line +
                        ", which is no file of the data directory " + data.string();
                return false;
            }
            listed.insert(file);
        }
    }
    files.assign(listed.begin(), listed.end());
    return true;
}

} // namespace

// Members are initialised in the order the header declares them, so prefix must stay first there
// and data must stay before manifest. A prefix of /usr/local puts the manifest at
// /usr/local/share/kvrn/install-manifest.txt.
Layout::Layout(fs::path p)
    : prefix(std::move(p)), bin(prefix / "bin"), data(prefix / "share" / "kvrn"),
      applications(prefix / "share" / "applications"),
      icons(prefix / "share" / "icons" / "hicolor" / "48x48" / "apps"),
      manuals(prefix / "share" / "man" / "man6"), manifest(data / "install-manifest.txt") {}

// The presence of payload/data alone decides between the two layouts. The other folders are not
// looked at here; Install reports what is missing.
Payload FindPayload(const fs::path& setupDirectory) {
    std::error_code e;
    if (fs::is_directory(setupDirectory / "payload" / "data", e))
        return {setupDirectory / "payload" / "bin", setupDirectory / "payload" / "data",
                setupDirectory / "payload" / "man"};
    const fs::path tree = setupDirectory.parent_path();
    return {tree / "bin", tree / "data", tree / "share" / "man" / "man6"};
}

// Appending an empty component gives both paths a trailing separator, so /opt/bin and /opt/bin/
// compare equal. The comparison of the text comes first because it also works for folders that do
// not exist, where fs::equivalent can only fail.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code e;
    return (a / "").lexically_normal() == (b / "").lexically_normal() || fs::equivalent(a, b, e);
}

bool FolderIsOnPath(const fs::path& folder, std::string_view path) {
    while (!path.empty()) {
        const std::size_t colon = path.find(':');
        // Without another colon, substr takes all that is left, and the next line empties path so
        // that the loop ends.
        const fs::path entry(path.substr(0, colon));
        path = colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
        if (!entry.is_absolute())
            continue; // an empty or relative entry depends on the current folder
        if (SameFolder(entry, folder))
            return true;
    }
    return false;
}

// The quotes around the program keep a path with spaces together as one argument. The icon is
// given as a bare name, which the desktop looks up in the icon theme; Install copies the picture
// there under the same name.
std::string DesktopEntry(const std::string& name, const std::string& comment,
                         const fs::path& program, const std::string& icon,
                         const std::string& categories) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nComment=" + comment +
           "\nExec=\"" + program.string() + "\"\nIcon=" + icon +
           "\nTerminal=false\nCategories=" + categories + "\n";
}

Outcome Install(const Payload& payload, const Layout& layout, const GameRegistry& registry) {
    Outcome outcome;
    std::error_code e;
    // Programs, manual pages and the data directory are checked before anything is changed, so a
    // payload lacking one of them leaves an existing installation as it was.
    for (const char* program : kPrograms)
        if (!fs::is_regular_file(payload.programs / program, e)) {
            outcome.error = "the program " + (payload.programs / program).string() + " is missing";
            return outcome;
        }
    for (const char* page : kManualPages)
        if (!fs::is_regular_file(payload.manuals / page, e)) {
            outcome.error = "the manual page " + (payload.manuals / page).string() + " is missing";
            return outcome;
        }
    if (!fs::is_directory(payload.data, e)) {
        outcome.error = "the data directory " + payload.data.string() + " is missing";
        return outcome;
    }
    // Installing again over an installation replaces it.
    if (fs::exists(layout.manifest, e)) {
        // Removing first clears files the new payload no longer has. Folders that go with them are
        // created again below and so enter the new manifest. The registration goes too and is made
        // anew.
        Outcome removed = Uninstall(layout, registry);
        if (!removed.ok)
            return removed;
    }

    Transaction t;
    // Once ok is false, the later steps are skipped, so outcome.error keeps the message of the
    // first failure.
    bool ok = true;
    for (const char* program : kPrograms) {
        ok = ok && t.Copy(payload.programs / program, layout.bin / program, outcome.error);
        // Makes the program executable for everyone, whatever mode the payload's file had.
        if (ok)
            fs::permissions(layout.bin / program, fs::perms(0755), e);
    }
    for (const char* page : kManualPages)
        ok = ok && t.Copy(payload.manuals / page, layout.manuals / page, outcome.error);
    if (ok) {
        std::vector<fs::path> files;
        ok = ListedDataFiles(payload.data, files, outcome.error);
        for (const fs::path& file : files) {
            if (!ok || !(ok = t.Copy(payload.data / file, layout.data / file, outcome.error)))
                break;
        }
    }
    const struct {
        const char* program;
        const char* name;
        const char* comment;
        const char* categories;
    } entries[] = {
        {"kvrn", "Corvanna", "Hunt elk, moose, black bear and bighorn ram", "Game;ActionGame;"},
        {"roomsave", "Corvanna Utility", "Game settings and trophy-room backup", "Game;Utility;"},
    };
    for (const auto& entry : entries) {
        if (!ok)
            break;
        ok = t.Write(layout.applications / (std::string(entry.program) + ".desktop"),
                     DesktopEntry(entry.name, entry.comment, layout.bin / entry.program,
                                  entry.program, entry.categories),
                     outcome.error);
        const fs::path icon = payload.data / "icons" / (std::string(entry.program) + ".png");
        // An icon is optional: a payload without one still installs.
        if (ok && fs::is_regular_file(icon, e))
            ok = t.Copy(icon, layout.icons / icon.filename(), outcome.error);
    }
    // Registered only after the files are in place, so the recorded directory already holds the
    // game.
    if (ok && !registry.registerGame(layout.bin)) {
        outcome.error = "cannot record the installation for the front end";
        ok = false;
    }
    // The manifest is what marks a prefix as installed, so it comes last. If it cannot be written,
    // the registration has to be undone here, because the Transaction knows only files and
    // folders.
    if (ok && !WriteManifest(layout, t, outcome.error)) {
        registry.unregisterGame(layout.bin);
        ok = false;
    }
    if (!ok) {
        t.RollBack();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

Outcome Uninstall(const Layout& layout, const GameRegistry& registry) {
    Outcome outcome;
    std::ifstream in(layout.manifest);
    if (!in) {
        outcome.error = "the game is not installed in " + layout.prefix.string();
        return outcome;
    }
    std::error_code e;
    // The parents of the entries are resolved as well, so both sides must be. If the prefix were a
    // link from /opt/game to /srv/game, entries resolved to /srv/game/bin would otherwise all be
    // refused.
    const fs::path realPrefix = fs::canonical(layout.prefix, e);
    if (e) {
        outcome.error = "cannot resolve " + layout.prefix.string() + ": " + e.message();
        return outcome;
    }
    // Only what really lies below the prefix is ever removed, whatever the
    // manifest says and wherever links inside the prefix point.
    std::vector<fs::path> files, dirs;
    for (std::string line; std::getline(in, line);) {
        // Everything after the tag is the path, so spaces in it survive. Lines with another tag
        // are skipped.
        if (line.rfind("file ", 0) == 0) {
            if (auto place = RealPlaceBelow(realPrefix, line.substr(5), false))
                files.push_back(*place);
        } else if (line.rfind("dir ", 0) == 0) {
            // The prefix itself is allowed here, since Install may have created it and listed it.
            if (auto place = RealPlaceBelow(realPrefix, line.substr(4), true))
                dirs.push_back(*place);
        }
    }
    in.close();
    for (const fs::path& file : files)
        if (!fs::is_directory(fs::symlink_status(file, e)))
            fs::remove(file, e); // a link goes as a link
    // The manifest lies in the data folder, so it must go before the folders do, or that folder
    // would not be empty.
    fs::remove(layout.manifest, e);
    // Folders the set-up created go when they are empty, deepest first; a link
    // in a folder's place is no folder of ours.
    std::sort(dirs.begin(), dirs.end(), [](const fs::path& a, const fs::path& b) {
        // A folder's path is longer than that of the folder around it, so length gives the order:
        // /usr/local/share/kvrn (21 characters) goes before /usr/local/share (16).
        return a.string().size() > b.string().size();
    });
    for (const fs::path& dir : dirs)
        if (fs::is_directory(fs::symlink_status(dir, e)))
            fs::remove(dir, e);
    registry.unregisterGame(layout.bin);
    outcome.ok = true;
    return outcome;
}

} // namespace setup
