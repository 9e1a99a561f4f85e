// A source that initialises nothing of its own: the shared strings and map
// are the only variables that it initialises. It reaches the map's header
// through a symbolic link to its folder, and its compile definition, which no
// header reads, is not the other sources'.
#include "../Common/PerThread.h"
#include "../Common/Title.h"
#include "../Through/Names.h"

long HarmlessTitleC()
{
    return static_cast<long>(Tarsel::kHarmlessTitle.size() + kNames.size() + tHarmlessName.size());
}
