#!/bin/sh
# install-test.sh <cmake> <build folder> <prefix> <bin dir> <data dir> <doc dir>: installs the build into a
# staging folder (DESTDIR) as a packager does, and checks that it holds exactly the programs, the
# instructions, the desktop entry and the two icons, that the entry is valid and that the icons are PNG
# files of their size.
set -eu
cmake=$1 build=$2 prefix=$3 bin=$4 data=$5 doc=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"

# An install rewrites the build's install_manifest.txt, the list the README's removal deletes, and names
# the staged files there without the staging folder. The user's own list is moved aside for the install
# and put back, the same file, however this ends; one left aside by a run killed on the way is put back
# first. No list before means none after.
manifest="$build/install_manifest.txt"
aside="$manifest.kept-by-install-test"
put_back() {
    if [ -e "$aside" ]; then
        mv -f "$aside" "$manifest"
    else
        rm -f "$manifest"
    fi
}
if [ -e "$aside" ]; then
    mv -f "$aside" "$manifest"
fi
before=none
if [ -e "$manifest" ]; then
    before=$(ls -lin --time-style=full-iso "$manifest")
    if [ -r "$manifest" ]; then
        cp "$manifest" "$work/manifest"
    fi
    mv "$manifest" "$aside"
fi
trap 'put_back; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

installed=yes
DESTDIR="$stage" "$cmake" --install "$build" >"$work/log" 2>&1 || installed=no
put_back
trap 'rm -rf "$work"' EXIT
if [ "$before" = none ]; then
    [ ! -e "$manifest" ] || { echo "the install left $manifest behind"; exit 1; }
elif [ "$(ls -lin --time-style=full-iso "$manifest")" != "$before" ] ||
    { [ -e "$work/manifest" ] && ! cmp -s "$manifest" "$work/manifest"; }; then
    echo "$manifest is not as it was"
    exit 1
fi
[ "$installed" = yes ] || { cat "$work/log"; exit 1; }

expected=$(printf '%s\n' "$prefix/$bin/zembo" "$prefix/$bin/zembo-practice" \
    "$prefix/$doc/README.md" \
    "$prefix/$data/applications/zembo.desktop" \
    "$prefix/$data/icons/hicolor/16x16/apps/zembo.png" \
    "$prefix/$data/icons/hicolor/32x32/apps/zembo.png" | sort)
installed=$(cd "$stage" && find . ! -type d | sed 's|^\.||' | sort)
if [ "$installed" != "$expected" ]; then
    echo "installed files differ from the expected list:"
    printf 'expected:\n%s\ninstalled:\n%s\n' "$expected" "$installed"
    exit 1
fi
for program in zembo zembo-practice; do
    [ -x "$stage$prefix/$bin/$program" ] || { echo "$program is not executable"; exit 1; }
done

if ! command -v desktop-file-validate >/dev/null; then
    echo "desktop-file-validate not found (Debian package desktop-file-utils)"
    exit 1
fi
desktop-file-validate "$stage$prefix/$data/applications/zembo.desktop"

# The PNG signature, then the IHDR chunk's width and height (big-endian) at bytes 16 and 20.
for pixels in 16 32; do
    icon="$stage$prefix/$data/icons/hicolor/${pixels}x${pixels}/apps/zembo.png"
    head=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    size=$(printf '%08x%08x' "$pixels" "$pixels")
    case "$head" in
        89504e470d0a1a0a????????49484452"$size") ;;
        *) echo "$icon is not a ${pixels}x${pixels} PNG file: $head"; exit 1 ;;
    esac
done
echo "installed and checked: $(echo "$installed" | tr '\n' ' ')"
