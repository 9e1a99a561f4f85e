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

# Message bags: class (2 bytes), character set (1: UTF-8, 0: the "C" locale's), then
# entries: key, shape (value type in the low 3 bits: 0 I4, 1 UI4, 2 BOOL, 3 R4,
# 4 R8, 5 BSTR, 6 a type byte per value, 7 a type number of the class; count above),
# values.
seed FuzzMessageBags type-only '\000\000\001\000\017\002'
seed FuzzMessageBags result-keys '\001\001\001\000\017\003\001\010\005\100\000\000\000\000\000\000\002\015\003a\000\000\000b\000'
seed FuzzMessageBags texts '\064\022\001\000\017\002\012\015\004\074\330\265\337\000\330x\000\013\015\377\014\015\000'
seed FuzzMessageBags texts-in-ascii '\064\022\000\000\017\002\002\015\002\351\000\074\330\012\015\001\351\000'
seed FuzzMessageBags vectors '\161\001\001\000\017\001\012\030\001\000\000\000\000\000\000\000\377\377\377\377\377\377\377\177\000\000\000\000\000\000\000\200\013\024\000\000\000\000\000\000\370\177\000\000\000\000\000\000\360\377\014\022\001\000\377\377'
seed FuzzMessageBags duplicate-keys '\002\000\001\000\017\001\012\010\007\000\000\000\000\000\000\000\012\015\001A\000\000\017\004'
seed FuzzMessageBags other-types '\003\000\001\000\016\006\002\000\001\000\000\000\000\000\000\000\012\026\005\001A\000\000\007\000\000\000\000\000\000\000'
seed FuzzMessageBags adapter-keys '\377\000\001\144\010\001\000\000\000\000\000\000\000\145\040\002\000\000\000\000\000\000\000\003\000\000\000\000\000\000\000'

# UTF-8 texts: titles of every script, sequences cut short and malformed, the
# standard's example of maximal subparts, a NUL.
seed FuzzUtf8Texts titles 'Track title n\302\260 1, \320\242\321\200\320\265\320\272 \346\233\262\345\220\215 \360\237\216\265 and more plain text'
seed FuzzUtf8Texts cut-short 'ab\346\227z\360\237\230\303\251\343'
seed FuzzUtf8Texts malformed '\300\257\340\200\257\355\240\200\364\220\200\200\370\210\200\200\200\377'
seed FuzzUtf8Texts maximal-subparts 'a\361\200\200\341\200\302b\200c\200\277d'
seed FuzzUtf8Texts nul 'plain text before a NUL\000\303\251 and after it'

# Script objects: class (2 bytes), flags (1: UTF-8, 2: collect at every
# allocation), "msgType" (a byte below 0xF0: one of the class's type numbers),
# then properties: a name (below 0x40: msgType, Result, ResultString, length,
# 0, 1 by the byte modulo 6; below 0x80: a field name the class reads, by the
# next byte; below 0xC0: any field name by the next 2 bytes; else that many
# bytes of the low 6 bits) and a value (kind by the byte modulo 9:
# undefined, null, boolean, long, small long, double, text, array, object).
seed FuzzScriptObjects request-type '\000\000\001\002'
seed FuzzScriptObjects result-properties '\001\000\001\002\001\003\052\000\000\000\000\000\000\000\002\006\005hello'
seed FuzzScriptObjects field-names '\002\001\001\002\200\000\000\006\003abc\200\001\000\007\003\004\001\004\002\004\003\200\002\000\004\377'
seed FuzzScriptObjects names-read '\002\001\001\002\100\000\006\003abc\100\001\004\007\100\002\007\002\004\001\004\002'
seed FuzzScriptObjects nested '\003\001\003\002\100\003\000\010\003\003\002\004\000\004\005\000\000\000\000\000\000\370\177\004\005\000\000\000\000\000\000\360\177'
seed FuzzScriptObjects odd-texts '\004\002\000\002\002\006\002\303\050\100\004\000\006\004\355\240\200x\302\002zz\002\001'
seed FuzzScriptObjects type-as-value '\005\000\001\360\005\000\000\000\000\000\000\370\077'
