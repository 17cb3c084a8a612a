#pragma once
// How the C library's allocator hands memory back. By default it learns from each large
// block freed to keep blocks of that size in the heap from then on, and a freed music loop
// or backdrop makes every later picture stay resident after it is dropped. The limits are
// set once, first thing, to their usual sizes and kept there.
namespace bc::desktop {

void keepHeapLimits();

// Whole free pages inside the heap go back to the system. Blocks freed among ones still in
// use leave holes that trimming the heap's top never reaches, and they stay resident until
// reused; a window does this once a second, at a tenth of a millisecond or so each time.
void handBackFreePages();

}  // namespace bc::desktop
