#!/usr/bin/env bash
# Writes the seed inputs of the fuzz targets into corpus/<target>/. The seeds are
# committed; run this after changing it, and commit what it writes. Inputs that a
# fault was found with are kept by hand beside the seeds (regression-*).
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p corpus
cd corpus

seed() {  # seed TARGET NAME printf-FORMAT [ARGS...]
  local target=$1 name=$2
  shift 2
  mkdir -p "$target"
  # shellcheck disable=SC2059
  printf "$@" >"$target/$name"
}

# Version texts: the usual forms, signs and blanks, numbers beyond 32 bits, a NUL,
# a first line longer than the readers take, a second line.
seed FuzzVersionTexts player '1.0.04\n'
seed FuzzVersionTexts single '4'
seed FuzzVersionTexts five-parts '1.2.3.4.5'
seed FuzzVersionTexts trailing-dot '1.2.'
seed FuzzVersionTexts empty ''
seed FuzzVersionTexts signs-and-blanks ' 2.-1.+3.x\r\n'
seed FuzzVersionTexts beyond-32-bits '99999999999.-99999999999.2147483647.-2147483648'
seed FuzzVersionTexts nul '1.\0002.3'
seed FuzzVersionTexts long-line '1.2.3.0000000000000000000000000045\n7\n'
seed FuzzVersionTexts two-lines '4.0.0\n5.1.0\n'

# Hive files: as the tool writes them, escaped names, empty and binary data,
# duplicate and odd key paths; and a few that cannot be read.
seed FuzzHiveFiles export-settings 'plext-registry 1\nkey :Software\nkey :Software\\Calvero%%20Corporation\nkey :Software\\Calvero%%20Corporation\\Meridan%%20Player\nkey :Software\\Calvero%%20Corporation\\Meridan%%20Player\\PLEXT\nvalue :ExportAllTracks 4 01000000\nvalue :AllTracksTitle 1 4d65726964616e00\n'
seed FuzzHiveFiles escapes 'plext-registry 1\nkey :Software\\a%%25b%%0A\nvalue : 3 -\nvalue :x%%20y%%7F 3 00ff20\nvalue :X%%20Y 4 0102\n'
seed FuzzHiveFiles odd-paths 'plext-registry 1\nkey :\\\\Software\\\\\\\\Tool\\\\\nkey :SOFTWARE\\TOOL\nvalue :v +7 -\nkey :\nvalue :root 1 -\n'
seed FuzzHiveFiles indented-header '  plext-registry 1\nkey :Software\n'
seed FuzzHiveFiles wide-type 'plext-registry 1\nkey :Software\nvalue :n 4294967295 00\nvalue :m -0 00\n'
seed FuzzHiveFiles value-before-key 'plext-registry 1\nvalue :v 4 00\n'
seed FuzzHiveFiles bad-escape 'plext-registry 1\nkey :Software%%4\n'
seed FuzzHiveFiles header-only 'plext-registry 1\n'
seed FuzzHiveFiles empty ''

# Window packets: "TRWM", version, flags, name length, wParam, lParam, name.
packet() {  # packet NAME VERSION FLAGS LENGTH WPARAM LPARAM TEXT (TEXT in printf's escapes)
  local name=$1
  shift
  seed FuzzWindowPackets "$name" "TRWM$(le32 "$1")$(le32 "$2")$(le32 "$3")$(le64 "$4")$(le64 "$5")$6"
}
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
le64() { echo "$(le32 $(($1 & 0xFFFFFFFF)))$(le32 $(($1 >> 32 & 0xFFFFFFFF)))"; }
notify=MeridanPlayer::TravaneTool::Notify
long=$(printf 'N%.0s' $(seq 255))
packet notify-posted 1 0 ${#notify} 1 42 "$notify"
packet notify-sent 1 1 ${#notify} 2 -2147217405 "$notify"
packet one-byte-name 1 1 1 0 -1 A
packet longest-name 1 0 255 5 9 "$long"
packet unregistered-name 1 0 5 0 0 Other
packet wrong-version 2 0 1 0 0 A
packet unknown-flag 1 2 1 0 0 A
packet length-too-short 1 0 1 0 0 AA
packet name-over-255 1 0 256 0 0 "${long}N"
packet name-with-nul 1 0 2 0 0 'A\000'
seed FuzzWindowPackets short-header 'TRWM\001\000\000\000'
seed FuzzWindowPackets empty ''
