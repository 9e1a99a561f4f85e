// A helper in an object library that the fixture library links, named as one
// of a family's sources.
// expected-note@+1 {{defined here too (in Linked/ObjectHelper.cpp)}}
inline long LinkedHelper(long v) { return v * 10; }

using Call = long (*)(long);
[[gnu::used]] const Call kCalls[] = {&LinkedHelper};
