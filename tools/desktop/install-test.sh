#!/bin/sh
# install-test.sh <cmake> <build folder> <prefix> <bin dir> <data dir>: installs the build into a staging
# folder (DESTDIR) as a packager does, and checks that it holds exactly the programs, the desktop entry
# and the two icons, that the entry is valid and that the icons are PNG files of their size.
set -eu
cmake=$1 build=$2 prefix=$3 bin=$4 data=$5
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" "$cmake" --install "$build" >"$stage.log" 2>&1 || { cat "$stage.log"; rm -f "$stage.log"; exit 1; }
rm -f "$stage.log"

expected=$(printf '%s\n' "$prefix/$bin/zembo" "$prefix/$bin/zembo-practice" \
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
