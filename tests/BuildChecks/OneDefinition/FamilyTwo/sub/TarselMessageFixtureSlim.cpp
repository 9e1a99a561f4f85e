// A source that its own compile options compile to gcc's intermediate code
// alone (-flto -fno-fat-lto-objects), in every build.
// gcc-error@* {{the object holds no code, only gcc's intermediate code for optimising at the link (-flto without -ffat-lto-objects), so nothing in it can be judged: compile it with -ffat-lto-objects too}}
inline long SlimHelper(long v) { return v * 6; }

[[gnu::used]] long (*const kSlimHelper)(long) = &SlimHelper;
