// Suites that draw with Mesa's GL run without the leak checker. When it stops every thread at
// exit, its tracer now and then crashes inside the GL driver's state (the same test passing
// alone), failing tests whose checks all passed, sometimes several runs in a row. The other
// suites keep it; AddressSanitizer's other checks stay on here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
