/*
 * Loads and saves the performance settings kept in the "Settings" section, which also holds the
 * trophy room's "Check". Both functions name their keys one by one and do not touch that entry.
 */
#include "roomsave/core/utility_settings.h"

#include "roomsave/core/trophy_set.h"

namespace roomsave {

GUtilitySettings LoadUtilitySettings(const plat::ProfileStore& store) {
    GUtilitySettings settings;
    // The struct's initial value doubles as the fallback for an absent entry; numbers are taken as
    // stored, without a range check.
    settings.treeDensity =
        store.GetProfileInt(kSettingsSection, "Tree Density", settings.treeDensity);
    settings.raining = store.GetProfileInt(kSettingsSection, "Raining", settings.raining);
    settings.snowing = store.GetProfileInt(kSettingsSection, "Snowing", settings.snowing);
    settings.animals = store.GetProfileInt(kSettingsSection, "Animals", settings.animals);
    return settings;
}

bool SaveUtilitySettings(plat::ProfileStore& store, const GUtilitySettings& settings) {
    const std::string section(kSettingsSection);
    // All four go out in one batch, changed or not.
    return store.WriteBatch({{section, "Tree Density", settings.treeDensity},
                             {section, "Raining", settings.raining},
                             {section, "Snowing", settings.snowing},
                             {section, "Animals", settings.animals}});
}

} // namespace roomsave
