// A header that packs every struct after it, in whatever source includes it.
#pragma once

#pragma pack(push, 1)
