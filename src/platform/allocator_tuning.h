#pragma once

namespace lumivane {

// Tunes the C library's allocator for a program that draws text masks: a full-screen mask needs
// fresh buffers of a few MiB, and with glibc's default trimming each one is handed back to the
// system and faulted in again page by page, which costs more than drawing the text. Freed
// memory is kept for reuse instead. The application and the benchmarks that measure its work
// call this first thing in main, before any thread starts, so both see the same allocator.
void keepFreedMemoryForReuse();

}  // namespace lumivane
