// A global of the Wayland desktop (the shared-memory service, the activation service), bound
// for the host's own use beside SDL's connection.
#pragma once

#include <wayland-client.h>

// The desktop's first global of this interface, bound at most at this version and asked for
// on `queue`, so that none of the answers reach SDL's queue first; null when it has none.
void *hostWaylandBind(wl_display *display, wl_event_queue *queue, const wl_interface *interface, uint32_t version);
