#pragma once

namespace lumivane {

// Tunes the C library's allocator for a program that draws text masks: a full-screen mask needs
// fresh buffers of a few MiB, and with glibc's default trimming each one is handed back to the
// system and faulted in again page by page, which costs more than drawing the text. Freed
// memory is kept for reuse instead. The application and the benchmarks that measure its work
// call this first thing in main, before any thread starts, so both see the same allocator.
void keepFreedMemoryForReuse();

// Hands the memory freed so far back to the system now, against keepFreedMemoryForReuse: for
// a thread that has just let go of a large share of the heap it will not soon need again.
void returnFreedMemoryToSystem();

}  // namespace lumivane
