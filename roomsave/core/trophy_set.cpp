/*
 * Moves a whole GTrophySet between memory and the profile, in two layouts. The trophy room has a
 * section per species with plain keys and its digest under "Settings"; the backup keeps everything
 * in one section, with the species in front of the key. Each reader must use the same keys as its
 * writer, and index i means kSpecies[i] throughout.
 */
#include "roomsave/core/trophy_set.h"

namespace roomsave {

GTrophySet ReadTrophyRoom(const plat::ProfileStore& store) {
    GTrophySet set;
    for (std::size_t i = 0; i < kSpecies.size(); ++i) {
        set.info[i] = store.GetProfileInt(kSpecies[i], "Info", 0);
        set.time[i] = store.GetProfileInt(kSpecies[i], "Time", 0);
        set.weight[i] = store.GetProfileInt(kSpecies[i], "Weight", 0);
        set.name[i] = store.GetProfileString(kSpecies[i], "Name", "");
    }
    set.check = store.GetProfileInt(kSettingsSection, "Check", 0);
    return set;
}

GTrophySet ReadTrophyBackup(const plat::ProfileStore& store) {
    GTrophySet set;
    for (std::size_t i = 0; i < kSpecies.size(); ++i) {
        const std::string species(kSpecies[i]);
        // The four records share one section, so the prefix keeps them apart: "BearInfo",
        // "ElkInfo".
        set.info[i] = store.GetProfileInt(kBackupSection, species + "Info", 0);
        set.time[i] = store.GetProfileInt(kBackupSection, species + "Time", 0);
        set.weight[i] = store.GetProfileInt(kBackupSection, species + "Weight", 0);
        set.name[i] = store.GetProfileString(kBackupSection, species + "Name", "");
    }
    set.check = store.GetProfileInt(kBackupSection, "Check", 0);
    return set;
}

bool HasTrophyBackup(const plat::ProfileStore& store) {
    // Looks for the section and not at the values, so a backup of an empty trophy room still
    // counts as one.
    return store.HasSection(kBackupSection);
}

bool WriteTrophyRoom(plat::ProfileStore& store, const GTrophySet& set) {
    std::vector<plat::ProfileWrite> writes;
    for (std::size_t i = 0; i < kSpecies.size(); ++i) {
        const std::string species(kSpecies[i]);
        // Zeros and empty names are written as well, so that an old trophy does not outlive the
        // set that replaces it.
        writes.push_back({species, "Info", set.info[i]});
        writes.push_back({species, "Time", set.time[i]});
        writes.push_back({species, "Weight", set.weight[i]});
        writes.push_back({species, "Name", set.name[i]});
    }
    writes.push_back({std::string(kSettingsSection), "Check", set.check});
    return store.WriteBatch(writes);
}

bool WriteTrophyBackup(plat::ProfileStore& store, const GTrophySet& set) {
    const std::string section(kBackupSection);
    std::vector<plat::ProfileWrite> writes;
    for (std::size_t i = 0; i < kSpecies.size(); ++i) {
        const std::string species(kSpecies[i]);
        writes.push_back({section, species + "Info", set.info[i]});
        writes.push_back({section, species + "Time", set.time[i]});
        writes.push_back({section, species + "Weight", set.weight[i]});
        writes.push_back({section, species + "Name", set.name[i]});
    }
    // Needs no species prefix, as there is one digest for the whole set.
    writes.push_back({section, "Check", set.check});
    return store.WriteBatch(writes);
}

} // namespace roomsave
