/*
 * Finds one global through a short-lived registry: a single roundtrip runs the listener, which
 * binds the first match.
 */
#include "HostWaylandGlobal.h"

#include <algorithm>
#include <cstring>

namespace {

struct Wanted {
    const wl_interface *interface;
    uint32_t version;
    void *bound;
};

void noteGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
    auto *wanted = static_cast<Wanted *>(data);
    // Binding above the advertised version is a protocol error, so the smaller wins: offered 1,
    // wanted 3 binds 1.
    if (!wanted->bound && strcmp(interface, wanted->interface->name) == 0)
        wanted->bound = wl_registry_bind(registry, name, wanted->interface, std::min(version, wanted->version));
}

void noteGlobalGone(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {noteGlobal, noteGlobalGone};

}  // namespace

void *hostWaylandBind(wl_display *display, wl_event_queue *queue, const wl_interface *interface, uint32_t version) {
    // New proxies inherit their creator's queue: the wrapper passes ours to the registry, leaving
    // the display's own unchanged.
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    Wanted wanted = {interface, version, nullptr};
    wl_registry_add_listener(registry, &registryListener, &wanted);
    // The handlers write to `wanted` on this stack frame, so the registry must be destroyed before
    // returning.
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    return wanted.bound;
}
