#!/usr/bin/env bash
# Fails when a file includes a header of a folder its own folder may not use.
# Includes only go down the layers:
#
#   ids, platform  <-  engine  <-  world  <-  animals, weapons
#                  <-  hunt, range, trophies  <-  game  <-  app
#
# with the companion programs and the data generator beside the game (they
# may use ids and platform only). A folder always may include itself. The
# tests, benchmarks and fuzz targets use whatever they test and are not
# checked here. A file in a folder the table does not name fails too: a new
# folder gets its row below.
#
# Usage: check-layers.sh [ROOT]        check the tree at ROOT (default .)
#        check-layers.sh --self-test   check the checker on a made-up tree
set -u

# folder -> the other folders its files may include. The longest folder
# that holds a file is its folder ("tools/assetgen/resources" before
# "tools/assetgen").
declare -A allowed=(
    [ids]=""
    [platform]="ids"
    # The programs' compiled-in resources, generated at build time.
    [tools/assetgen/resources]="platform"
    [engine]="ids platform"
    [world]="ids platform engine"
    [animals]="ids platform engine world"
    [weapons]="ids platform engine world"
    [hunt]="ids platform engine world animals weapons"
    # The range shows the hunt's binoculars.
    [range]="ids platform engine world animals weapons hunt"
    [trophies]="ids platform engine world animals weapons"
    [game]="ids platform engine world animals weapons hunt range trophies"
    [app]="ids platform engine world animals weapons hunt range trophies game tools/assetgen/resources"
    [roomsave]="ids platform"
    [install]="ids platform tools/assetgen/resources"
    [tools/assetgen]="ids platform"
    [tools/playwave]="ids platform engine"
    [tools/showpicture]="ids platform engine"
)
# Folders whose files may include anything.
unchecked="tests bench fuzz"

# Sets folder to the table's folder of a path (a file's, or an included
# header's), or "".
folder_of() {
    local path=$1 key
    folder=""
    # Platform headers are included as "plat/...".
    if [[ $path == plat/* ]]; then
        folder=platform
        return
    fi
    for key in "${!allowed[@]}" $unchecked; do
        if [[ $path == "$key"/* && ${#key} -gt ${#folder} ]]; then
            folder=$key
        fi
    done
}

sources() {
    find "$1" \( -path "$1/build*" -o -path "$1/.git" -o -path "$1/cmake" \) -prune -o \
        -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) -print0
}

scan() {
    local root=$1 bad=0 file rel own line header
    # Every file lies in a folder of the table.
    while IFS= read -r -d '' file; do
        folder_of "${file#"$root"/}"
        if [ -z "$folder" ]; then
            echo "${file#"$root"/}: its folder is not in the layer table"
            bad=1
        fi
    done < <(sources "$root")
    # Every quoted include goes to a folder its own folder may use.
    while IFS= read -r line; do
        file=${line%%:*}
        rel=${file#"$root"/}
        header=${line#*\"}
        header=${header%%\"*}
        folder_of "$rel"
        own=$folder
        [ -z "$own" ] && continue
        [[ " $unchecked " == *" $own "* ]] && continue
        # A header beside the file, named without its folder.
        [ -e "${file%/*}/$header" ] && continue
        folder_of "$header"
        if [ -z "$folder" ]; then
            echo "$rel: includes \"$header\", which lies in no folder of the layer table"
            bad=1
        elif [ "$folder" != "$own" ] && [[ " ${allowed[$own]} " != *" $folder "* ]]; then
            echo "$rel: $own may not include $folder (\"$header\")"
            bad=1
        fi
    done < <(sources "$root" | xargs -0 grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null)
    return $bad
}

if [ "${1:-}" = "--self-test" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    put() { mkdir -p "$(dirname "$tmp/$1")"; printf '%s\n' "$2" > "$tmp/$1"; }
    put engine/graphics/a.cpp '#include "engine/base/object.h"
#include "plat/window.h"
#include "ids/species.h"
#include <vector>'
    put game/b.cpp '#  include "hunt/view/view.h"
#include "engine/screen/screen.h"
// #include "app/tamber_wnd.h" (a comment is no include)'
    put app/main.cpp '#include "game/tamber_game.h"
#include "tools/assetgen/resources/program_resources.h"'
    put tools/assetgen/resources/program_resources.h '#include "plat/resources.h"'
    put world/map/map.cpp '#include "map.h"'
    put world/map/map.h '#include "engine/hunt/hunt_settings.h"'
    put tests/game/t.cpp '#include "app/tamber_app.h"'
    scan "$tmp" >/dev/null || { echo "self-test: allowed includes were refused:"; scan "$tmp"; exit 1; }
    strays=(
        'engine/graphics/up.cpp|#include "game/tamber_game.h"'
        'game/up.cpp|#include "app/tamber_wnd.h"'
        'world/up.h|#include "animals/animal.h"'
        'animals/side.cpp|#include "weapons/weapon.h"'
        'hunt/side.cpp|#include "range/range.h"'
        'roomsave/core/up.cpp|#include "engine/data/data.h"'
        'tools/assetgen/up.cpp|#include "engine/graphics/dib.h"'
        'ids/up.h|#include "plat/random.h"'
        'platform/core/up.cpp|#include "engine/base/object.h"'
        'install/up.cpp|#include "tools/assetgen/core/bmp.h"'
        'newfolder/a.cpp|#include "ids/species.h"'
        'game/unknown.cpp|#include "nowhere/thing.h"'
    )
    for stray in "${strays[@]}"; do
        file=${stray%%|*}
        put "$file" "${stray#*|}"
        if scan "$tmp" >/dev/null; then echo "self-test: missed $stray"; exit 1; fi
        rm "$tmp/$file"
    done
    echo "self-test passed"
    exit 0
fi

scan "${1:-.}"
