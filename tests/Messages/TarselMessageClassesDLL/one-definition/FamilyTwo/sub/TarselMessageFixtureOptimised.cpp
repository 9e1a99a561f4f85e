// A source that its own compile options optimise, in every build.
// debug-error@* {{this build judges its objects' types and code, which needs full debug information (-g) and no optimisation, and this object was compiled -O1}}
inline long OptimisedHelper(long v) { return v * 4; }

using Call = long (*)(long);
[[gnu::used]] const Call kCalls[] = {&OptimisedHelper};
