// Waiting for the mouse button to come up, so that one click acts once.
#pragma once

// Pumps window events (at least once) until the left mouse button is up. Draws nothing.
void waitForButtonRelease();
