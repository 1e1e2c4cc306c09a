#pragma once
// The course's vocabulary: element kinds, the direction the course runs in
// and how a bot leaves a path node.
namespace Parkour {

enum class LevelElementType : int {
    SPINING_PLATFORM = 1,
    MOVING_PLATFORM = 2,
    HORIZONTAL_PROPELLER = 3,
    VERTICAL_PROPELLER = 4,
    COLOR_PICK = 5,
    RAINBOW_TUNNEL = 6,
    SIMPLE_CUBES = 7,
    SIMPLE_SPHERES = 8,
    SIMPLE_OTHER = 9,
    SIMPLE_DAMAGE = 10,
    SPRING_PLATFORM = 11,
    ROPE = 12,
    WHEEL = 13,
    POPIT = 14,
    SIMPLE_HEIGHT = 15,
    SIMPLE_TRIANGLE = 16,
};

// BACK is never set.
enum class LevelDirection : int { FORWARD = 0, RIGHT = 1, LEFT = 2, BACK = 3 };

enum class PointChooseMode : int {
    SINGLE_POINT = 0,
    CLOSEST_POINT = 1,
    MIN_CHOOSE_DISTANCE_ELSE_WAIT = 2,
    MIN_CHOOSE_DISTANCE_ELSE_SINGLE = 3,
    RANDOM_POINT = 4,
};

// The kind's name as content writes it ("SIMPLE_CUBES"); false for an unknown name.
bool ParseLevelElementType(const char* name, LevelElementType& out);
bool ParsePointChooseMode(const char* name, PointChooseMode& out);

}  // namespace Parkour
