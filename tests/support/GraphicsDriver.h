// Keeps the OpenGL driver's libraries loaded until the process ends. The driver unloads
// them when the last context goes; the leak checker then cannot name the driver's own
// allocations and would blame them on us instead of on the driver.
#pragma once

namespace testsupport {

// Call while a context exists.
void keepGraphicsDriverLoaded();

}  // namespace testsupport
