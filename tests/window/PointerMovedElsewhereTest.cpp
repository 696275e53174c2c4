#include "KInput.h"
#include "WindowFixture.h"

namespace {

// A pointer moved by another program (here xdotool, as a remote desktop would) brings no
// raw device motion; the game must still see it move.
TEST_F(GameWindowTest, PointerMovedByAnotherProgramIsSeen) {
    SDL_Point at = origin();
    const struct {
        int dx, dy;
    } cases[] = {{100, 50}, {300, 200}, {639, 479}, {5, 400}};
    for (const auto &c : cases) {
        xdotool("mousemove --sync " + std::to_string(at.x + c.dx) + " " + std::to_string(at.y + c.dy));
        pumpFor(30);
        EXPECT_EQ(KInput::getMouseX(), c.dx);
        EXPECT_EQ(KInput::getMouseY(), c.dy);
    }
}

}  // namespace
