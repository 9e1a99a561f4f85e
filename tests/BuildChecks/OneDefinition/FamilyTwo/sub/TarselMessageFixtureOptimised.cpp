// A source that its own compile options optimise, in every build.
inline long OptimisedHelper(long v) { return v * 4; }

using Call = long (*)(long);
[[gnu::used]] const Call kCalls[] = {&OptimisedHelper};
