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
# Japanese needs the locale ja_JP.UTF-8 and a font with Japanese glyphs; where
# either is missing the script installs it (the Debian packages locales and
# fonts-ipafont-gothic), for these screenshots only.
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
japanese_locale() { locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; }
if ! japanese_locale; then
  echo "screenshots: making the locale ja_JP.UTF-8"
  if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q 'install ok installed'; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends locales
  fi
  $sudo sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
if [ -z "$(fc-list :lang=ja family 2>/dev/null)" ]; then
  echo "screenshots: installing a Japanese font (fonts-ipafont-gothic)"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends fonts-ipafont-gothic
fi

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
