// Templates whose instances one source makes explicitly: with `extern
// template` here, so that the others use that one, and without it, so that
// the others make their own of the same tokens.
#pragma once

template <class T> struct Boxed {
    T value;
    T Twice() const { return value * 2; }
};
extern template struct Boxed<long>;

template <class T> T Doubled(T v) { return v * 2; }
extern template long Doubled<long>(long);

template <class T> T Tripled(T v) { return v * 3; }

// A destructor that writes no noexcept has the one that its class gives it,
// which clang works out only in a source that destroys an instance (HarmlessA
// does, HarmlessB only reads one).
template <class T> struct Held {
    ~Held() { value = T(); }
    T Get() const { return value; }
    T value;
};
inline long HeldValue(const Held<long>& held) { return held.Get(); }
