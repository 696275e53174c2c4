// Encoding a picture as PNG bytes, through GdkPixbuf.
#pragma once

#include <cstdint>
#include <vector>

// Encodes width x height RGBA pixels (top row first; alpha is dropped, the picture is
// opaque) as PNG, with a text chunk "Software" holding software and "Title" holding title.
// False, with png emptied, when encoding fails.
bool hostEncodePng(const uint8_t *rgba, int width, int height, const char *software, const char *title,
                   std::vector<uint8_t> *png);
