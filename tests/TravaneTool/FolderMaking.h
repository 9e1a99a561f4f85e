#pragma once
// What a test does as soon as the program's own mkdirat has made a folder,
// before the program takes another step: it acts there as another user
// would, at the one moment that matters, without timing deciding the order,
// or holds the making as a disk that stops answering would. FolderMaking.cpp
// defines the program's mkdirat, through which the program's own calls go.
#include <functional>

namespace TravaneToolTest {

// Set and cleared by the test's thread while the program makes no folder.
extern std::function<void(int dirFd, const char* name)> g_afterMkdirat;

}  // namespace TravaneToolTest
