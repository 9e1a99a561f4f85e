// The global operator new and delete of the sweep executable, every form: they
// count the blocks alive and can make a chosen allocation fail, as a program
// out of memory meets it (std::bad_alloc, or null from the nothrow forms).
#pragma once

namespace FailingNew {
// Blocks handed out by operator new and not yet deleted.
long LiveBlocks();
// Makes the nth operator new from now fail (1 = the next one); 0 turns failing off.
void FailAllocation(long nth);
}  // namespace FailingNew
