#pragma once

// How the program's heap serves the computation. An own line of many wires computes with buffers of a few
// hundred kilobytes (its matrix, its factor, the field factors of its points), made and freed on every
// change. glibc gives the freed top of its heap back to the kernel at once (its trim threshold starts at
// 128 KiB), so each computation faulted the same pages in again, a quarter of its time at 120 wires.
// Keeping up to 8 MiB of freed heap, and taking buffers of up to 1 MiB from the heap rather than from
// mappings of their own, lets each change reuse the pages of the one before. Elsewhere than on glibc the
// allocator's own rules stand.
namespace engine {

// Called once at the start of each program, before it computes.
void ReuseHeapForComputations();

}  // namespace engine
