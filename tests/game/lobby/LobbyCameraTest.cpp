// The lobby's camera under a finger (the mouse stands in for it): it moves against the
// finger's vertical travel, only past a small threshold, stays within its range and eases
// to where the drag left it.
#include <cmath>
#include <string>

#include "LobbyWorld.h"
#include "support/RowName.h"

namespace lobby_test {
namespace {

using ::test::sdl::MouseButton;
using ::test::sdl::MouseMove;

class LobbyCamera : public LobbyWorld {
protected:
    void SetUpLobby() {
        LoadLobby();
        Step(kFrame);
        camera = Get<engine::render::Camera>("Main Camera");
        handler = Get<LobbyCameraHandler>("LobbyCamera");
    }
    float CameraY() const { return camera->transform().position().y; }
    void PlaceCamera(float y) { camera->transform().SetPosition(engine::Vec3{0, y, -10}); }

    /// A finger down at the middle of the window, moved by `dx`, `dy` world units (y up),
    /// measured with the camera where it is now. Its release is left to the test.
    void Drag(float dx, float dy) {
        const float ppu = camera->pixelsPerUnit();
        const int x = 270, y = 480;
        const int toX = x + static_cast<int>(std::lround(dx * ppu));
        const int toY = y - static_cast<int>(std::lround(dy * ppu));  // SDL's y runs down
        Frame({MouseMove(x, y), MouseButton(x, y, true)});
        Frame({MouseMove(toX, toY)});
        Frame();
    }
    void Release() { Frame({MouseButton(270, 480, false)}); }

    engine::render::Camera* camera = nullptr;
    LobbyCameraHandler* handler = nullptr;
};

struct DragRow {
    const char* name;
    float cameraY;  // where the camera is when the finger comes down
    float dx, dy;   // the finger's travel in world units, y up
    float targetY;  // where the camera heads then
};

class LobbyCameraDrag : public LobbyCamera, public ::testing::WithParamInterface<DragRow> {};

TEST_P(LobbyCameraDrag, TheTargetMovesAgainstTheFingerWithinTheRange) {
    const DragRow& row = GetParam();
    SetUpLobby();
    PlaceCamera(row.cameraY);
    Drag(row.dx, row.dy);
    EXPECT_TRUE(handler->IsTouching());
    EXPECT_NEAR(handler->TargetPosition().y, row.targetY, 0.02f);
    EXPECT_FLOAT_EQ(handler->TargetPosition().x, 0);
    EXPECT_FLOAT_EQ(handler->TargetPosition().z, -10);
    Release();
    EXPECT_FALSE(handler->IsTouching());
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyCameraDrag,
                         ::testing::Values(
                             // Within 0.3 of where it came down the finger moves nothing: the
                             // resting camera keeps its target (0.2 higher if this were a drag).
                             DragRow{"SmallTravelIsNoDrag", 0, 0.2f, -0.2f, 0},
                             DragRow{"DownLooksFurtherUp", 4, 0, -3, 7},
                             DragRow{"UpLooksBackDown", 9, 0, 2, 7},
                             DragRow{"DownTwoFromElevenStopsAtTheTop", 11, 0, -2, 12},
                             DragRow{"UpOneFromNearTheBottomStopsAtZero", 0.2f, 0, 1, 0},
                             // Sideways travel counts as a drag but moves the camera neither way.
                             DragRow{"SidewaysKeepsTheHeight", 5, 2, 0, 5}),
                         ::test::RowName{});

TEST_F(LobbyCamera, AfterTheReleaseTheCameraEasesToTheTargetAndStops) {
    SetUpLobby();
    ASSERT_FLOAT_EQ(CameraY(), 0);
    Drag(0, -4);
    Release();
    ASSERT_NEAR(handler->TargetPosition().y, 4, 0.02f);
    float last = CameraY();
    // Closer every frame, never past the target.
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_GT(CameraY(), last) << i;
        EXPECT_LT(CameraY(), 4) << i;
        last = CameraY();
    }
    Step(3.0);
    float settled = CameraY();
    EXPECT_NEAR(settled, 4, LobbyCameraHandler::ArriveDistance);
    EXPECT_GT(4 - settled, 0.05f);  // stops short of the target once within reach
    Step(1.0);
    EXPECT_FLOAT_EQ(CameraY(), settled);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0);
}

TEST_F(LobbyCamera, ASwitchedOffHandlerHearsNoTouch) {
    SetUpLobby();
    handler->SetEnabled(false);
    Drag(0, -4);
    EXPECT_FALSE(handler->IsTouching());
    EXPECT_FLOAT_EQ(handler->TargetPosition().y, 0);
    Release();
    handler->SetEnabled(true);
    Drag(0, -4);
    EXPECT_NEAR(handler->TargetPosition().y, 4, 0.02f);
}

}  // namespace
}  // namespace lobby_test
