// A source that initialises nothing of its own: the shared string is the one
// variable that it initialises.
#include "../Common/Title.h"

long HarmlessTitleC() { return static_cast<long>(Tarsel::kHarmlessTitle.size()); }
