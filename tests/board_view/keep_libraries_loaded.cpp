// The GL driver is unloaded when the connection to the window system closes at exit, and with
// it the global state that still points at the driver's own allocations: the leak checker
// would report those as leaks of an unknown module, though nothing of ours holds them. Keeping
// every library loaded until the process ends leaves them reachable. Test executable only.
extern "C" int dlclose(void*) { return 0; }
