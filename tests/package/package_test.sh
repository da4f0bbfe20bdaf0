#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks what it holds and
# its metadata, then unpacks it under a scratch root and starts pelzo from
# there the way the menu entry does: headless, with a fresh home folder.
#
#   package_test.sh <build-dir> <source-dir> <multiarch>
#
# Exit code 77 (skipped) when dpkg-deb is missing.
set -uo pipefail
build=$1
source=$2
multiarch=$3
if ! command -v dpkg-deb >/dev/null; then
    echo "dpkg-deb is not installed: skipped"
    exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

deb=$("$source/packaging/build-deb" "$build" "$scratch" --fast) || {
    echo "FAIL: the package was not built" >&2
    exit 1
}
echo "Built $deb"
app_id=org.pelzo.pelzo

# --- What the package holds -------------------------------------------------
listing=$(dpkg-deb -c "$deb")
paths=$(awk '{ print $6 }' <<<"$listing" | sed 's|^\./|/|; s|/$||')
expected=(
    /usr/bin/pelzo
    /usr/bin/dravimo
    "/usr/lib/$multiarch/pelzo/libbrevotan.so"
    /usr/share/pelzo/PRAVETIK.INI
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    /usr/share/icons/hicolor/scalable/apps/pelzo.svg
    /usr/share/man/man6/pelzo.6.gz
    /usr/share/man/man8/dravimo.8.gz
    /usr/share/doc/pelzo/copyright
    /usr/share/doc/pelzo/changelog.gz
)
for size in 16 32 48 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/pelzo.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$paths" || fail "the package lacks $path"
done
# Every data file of the program folder ships, and nothing else sits beside it.
while IFS= read -r file; do
    case "$file" in
        pelzo | dravimo | libbrevotan.so) ;;
        *) grep -qxF "/usr/share/pelzo/$file" <<<"$paths" || fail "the package lacks the data file $file" ;;
    esac
done < <(cd "$build/pelzo" && find . -type f -printf '%P\n')
unexpected=$(grep -vE -e '^/(usr(/bin(/.*)?|/share(/.*)?|/lib)?)?$' \
    -e "^/usr/lib/$multiarch(/pelzo(/.*)?)?\$" <<<"$paths")
[[ -z $unexpected ]] || fail "files outside the package's folders: $unexpected"
[[ $(grep -c '^/usr/bin/' <<<"$paths") -eq 2 ]] || fail "only pelzo and dravimo belong in /usr/bin"
# Owned by root, and written by nobody else.
awk '$2 != "root/root" { print "FAIL: not owned by root: " $6; bad = 1 }
     substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w" { print "FAIL: writable by others: " $6; bad = 1 }
     END { exit bad }' <<<"$listing" >&2 || failures=$((failures + 1))

[[ $(dpkg-deb -f "$deb" Package) == pelzo ]] || fail "the package is not called pelzo"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# --- Unpacked under a scratch root --------------------------------------------
root=$scratch/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metadata"
fi
# English is the entry's default; Italian is the other language.
for key in Comment GenericName Keywords; do
    grep -q "^$key\[it\]=" "$desktop" || fail "the menu entry has no $key in Italian"
done
# The PNG icons are drawn at their folder's size (IHDR width and height).
for size in 16 32 48 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/pelzo.png
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    [[ $((w0 << 24 | w1 << 16 | w2 << 8 | w3)) -eq $size && $((h0 << 24 | h1 << 16 | h2 << 8 | h3)) -eq $size ]] ||
        fail "the ${size}x${size} icon has another size"
done
grep -c "Open Font License" "$root/usr/share/doc/pelzo/copyright" >/dev/null ||
    fail "the copyright file lacks the fonts' licence"

# The menu entry's command, found on a PATH that holds the unpacked bin/.
snapshot() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | LC_ALL=C sort); }
before=$(snapshot)
command_line=$(sed -n 's/^Exec=//p' "$desktop")
home=$scratch/home
mkdir -p "$home"
# shellcheck disable=SC2086 # the Exec line is split into words, as a launcher does
(cd "$home" && env -u PELZO_HOME -u PELZO_DATA_DIR -u PELZO_PROGRAM_DIR -u XDG_DATA_HOME \
    -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" PATH="$root/usr/bin:$PATH" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PELZO_SCREENSHOT="$scratch/shot.png" \
    timeout 120 $command_line) >"$scratch/pelzo.log" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "pelzo from the unpacked package ended with $status: $(cat "$scratch/pelzo.log")"
[[ -s $scratch/shot.png ]] || fail "pelzo drew no screen"
[[ -d $home/.local/share/pelzo ]] || fail "pelzo made no user folder"
written=$(cd "$home" && find . -type f ! -path './.local/share/pelzo/*')
[[ -z $written ]] || fail "pelzo wrote outside its user folder: $written"
[[ $(snapshot) == "$before" ]] || fail "pelzo changed its installed files"

# The maintainer scripts list the installed pelzo with dravimo on
# installation, keep it over an upgrade, take it out on removal, and never
# fail over the catalogue.
control=$scratch/control
dpkg-deb -e "$deb" "$control"
catalogue=$scratch/catalogue/MORVELIA/PRAVETIK.INI
mkdir -p "$(dirname "$catalogue")"
maintainer() { # script, argument; dravimo found on PATH as dpkg finds it
    DRAVIMO_ROOT=$scratch/catalogue PATH="$root/usr/bin:$PATH" "$control/$1" "$2" ||
        fail "$1 $2 failed"
}
maintainer postinst configure
grep -qxF "Pelzo=$root/usr/bin/pelzo" "$catalogue" 2>/dev/null ||
    fail "installing did not list the installed pelzo"
maintainer prerm upgrade
grep -q "^Pelzo=" "$catalogue" 2>/dev/null || fail "upgrading took pelzo out of the catalogue"
maintainer prerm remove
! grep -q "Pelzo" "$catalogue" 2>/dev/null || fail "removing left pelzo in the catalogue"
# No dravimo to run, or a catalogue it cannot write: installing still succeeds.
PATH=/nonexistent "$control/postinst" configure || fail "postinst failed without dravimo"
rm -rf "$scratch/catalogue/MORVELIA" && printf 'not a folder' >"$scratch/catalogue/MORVELIA"
maintainer postinst configure

if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "The package is complete and runs from its unpacked root"
