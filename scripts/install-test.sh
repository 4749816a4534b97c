#!/bin/sh
# Installs the build into a temporary prefix and checks that the installed game finds its
# data, keeps its saves under $XDG_DATA_HOME/miravel2/Save and starts.
# usage: sh scripts/install-test.sh BUILD_DIR
set -e
build="$1"
[ -d "$build" ] || { echo "usage: install-test.sh BUILD_DIR" >&2; exit 2; }
tmp=$(mktemp -d /tmp/miravel2-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
for f in bin/miravel2 bin/miravel2-headless share/miravel2/DATA/AE00109.xml share/miravel2/DATA/TEXT/SaveName.txt \
         share/applications/miravel2.desktop share/metainfo/io.github.miravel2.Miravel2.metainfo.xml \
         share/man/man6/miravel2.6 share/icons/hicolor/16x16/apps/miravel2.png \
         share/icons/hicolor/256x256/apps/miravel2.png; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/io.github.miravel2.Miravel2.metainfo.xml" >/dev/null ||
    fail "the AppStream file does not validate"
fi
"$prefix/bin/miravel2" --version | grep -q '^miravel2 ' || fail "--version"

# The installed runner plays the start of a new game from the installed DATA; the run's
# files go to the XDG data folder, never beside the program.
export XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/home"
mkdir -p "$HOME"
printf '515 -\n1 X\n60 -\n' > "$tmp/script"
"$prefix/bin/miravel2-headless" --frames 600 --input "$tmp/script" --state 599:"$tmp/state.json" \
  2>"$tmp/err" || fail "the installed runner failed: $(cat "$tmp/err")"
grep -q '"topMode": 3' "$tmp/state.json" || fail "the installed runner did not reach the game"
[ -e "$XDG_DATA_HOME/miravel2/Save/SaveName.txt" ] || fail "the first start did not put the slot names beside the saves"

# The installed game itself starts on the dummy drivers and keeps running until stopped.
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 3 "$prefix/bin/miravel2" --window --sharp \
  >/dev/null 2>"$tmp/err" || status=$?
[ "$status" = 124 ] || fail "the installed game stopped with $status: $(cat "$tmp/err")"
! grep -q 'エラー' "$tmp/err" || fail "the installed game showed an error: $(cat "$tmp/err")"
echo "install test: passed"
