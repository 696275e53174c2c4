#include "HostMemory.h"

#include <malloc.h>

// Every screen loads its pictures and textures, a megabyte or so each, and frees them when
// it closes. Left to itself the allocator soon keeps such blocks in its heap, where the
// memory of a closed screen stays with the game and its size drifts from visit to visit.
// A fixed threshold gives every block of 128 KiB or more its own mapping, which goes back
// to the system the moment it is freed.
//
// Fixing that threshold also fixes the one for shrinking the heap at 128 KiB, so the
// memory a frame frees at its end would go back to the system after every frame and be
// faulted in again by the next: half a frame's processor time on a busy board. The heap
// is shrunk only when a screen is left instead.
void hostSetMemoryPolicy() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

void hostGiveMemoryBack() {
    malloc_trim(0);
}
