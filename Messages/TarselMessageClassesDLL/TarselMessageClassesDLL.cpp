// The library's load and unload behaviour.
//
// There is no entry routine on this platform: loading the library runs the
// constructors of its static objects, which build each message class's
// m_strMessageName from its class name (one independent step per class), and
// unloading destroys them in reverse order. The library starts no threads and
// keeps no other global state.
