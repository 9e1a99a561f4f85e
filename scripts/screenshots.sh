#!/usr/bin/env bash
# Screenshots of plext on a virtual display (Xvfb): its three steps, the
# progress dialog and the first message box, in English, Japanese, German and
# French, at 10, 11 and 14 points on a screen of 1024 by 768 and at 10, 14 and
# 16 points on one of 800 by 600. Each run is the sandbox's tour without a display
# (scripts/sandbox.sh), with the font, the language and the screen set.
#
#   scripts/screenshots.sh [FOLDER]
#
# The screenshots go to FOLDER (default: build/screenshots), one folder per
# run: en-10pt, en-11pt, en-14pt, en-10pt-800x600, en-14pt-800x600,
# en-16pt-800x600, and the same for ja, de and fr. SCREENSHOTS_BUILD=DIR uses the build in DIR as it is instead
# of running setup.
#
# The tours' locales (ja_JP.UTF-8, de_DE.UTF-8, fr_FR.UTF-8) are compiled by
# localedef, through the build's make_tool_locales, into the folder of locales
# that the tests use (tests/TravaneTool/locales in the build), which the tours
# find through LOCPATH: the machine's locales are neither needed nor changed.
# Where they are missing, the script installs for the whole machine (apt-get,
# as root or through sudo) two Debian packages: locales, for localedef and the
# locales' sources, and fonts-ipafont-gothic, a font with Japanese glyphs.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${SCREENSHOTS_BUILD:-}" ]; then
  build=$(cd "$SCREENSHOTS_BUILD" && pwd)
else
  scripts/setup.sh
  build=$PWD/build
fi
out=${1:-$build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! command -v localedef >/dev/null || [ ! -d /usr/share/i18n/locales ]; then
  echo "screenshots: installing the Debian package locales, for localedef"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends locales
fi
if [ -z "$(fc-list :lang=ja family 2>/dev/null)" ]; then
  echo "screenshots: installing a Japanese font (the Debian package fonts-ipafont-gothic)"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends fonts-ipafont-gothic
fi
# Each locale is made once: a later run finds it there.
locales=$build/tests/TravaneTool/locales
"$build/tests/TravaneTool/make_tool_locales" "$locales"
export LOCPATH=$locales

status=0
for language in en ja de fr; do
  case $language in
    en) locale=C.UTF-8 ;;
    ja) locale=ja_JP.UTF-8 ;;
    de) locale=de_DE.UTF-8 ;;
    fr) locale=fr_FR.UTF-8 ;;
  esac
  for run in 10:1024x768 11:1024x768 14:1024x768 10:800x600 14:800x600 16:800x600; do
    size=${run%%:*} screen=${run#*:}
    name=$language-${size}pt
    [ "$screen" = 1024x768 ] || name=$name-$screen
    shots="$out/$name"
    rm -rf "$shots"
    echo "screenshots: $language, $size points, $screen"
    # The sandbox's tour runs without a display; LC_ALL and LC_MESSAGES from
    # the caller's environment would override the language asked for.
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" \
      SANDBOX_BUILD="$build" SANDBOX_SHOTS="$shots" SANDBOX_FONT="Sans $size" SANDBOX_SCREEN="$screen" \
      scripts/sandbox.sh >"$out/$name.log" 2>&1 || {
      status=1
      echo "screenshots: the tour failed; see $out/$name.log" >&2
    }
  done
done
echo "screenshots: saved in $out:"
find "$out" -name '*.png' | sort | sed 's|^|  |'
exit "$status"
