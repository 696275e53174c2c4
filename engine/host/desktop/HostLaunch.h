// Opening a document or a URL with the user's default application for it (through GIO,
// never through a shell). Both give 0 on success and a non-zero code on failure.
#pragma once

// Opens an existing file; a missing file gives a non-zero code and starts nothing.
long hostLaunchFile(const char *path);
long hostLaunchURL(const char *url);
