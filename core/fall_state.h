// The gravity state every body carries.
#pragma once
#include <cstdint>

// Gravity state, stepped once a frame by FallStep.
struct FallState {
    float vy;             // vertical speed, + is down
    float jumpSpeed;      // speed a jump starts with (negative is up)
    int32_t jumpRequest;  // set to ask for a jump
    int32_t onGround;
};
