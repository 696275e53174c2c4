// The desktop's trash, through GIO: a file moved there can be restored by a grown-up from
// the file manager, as any file they deleted themselves.
#pragma once

// Moves the file (or link, not what it points to) to the trash. False when it could not.
bool hostMoveToTrash(const char *path);
