#include "launch/Allocator.h"

#include <malloc.h>

namespace allocator {

void setUp()
{
    // The workers decode a picture or wait on a socket now and then; an allocator arena of each one's own would hold
    // memory apart from the main thread's for the rest of the run. One arena for all keeps the peak resident memory of
    // a launch about 0.4 MB lower, of 46.8 MB.
    mallopt(M_ARENA_MAX, 1);
}

} // namespace allocator
