#pragma once
// The level's fixed numbers. Speeds are per tick: rope in pixels, swing in degrees.
namespace bc::tuning {

// Both ends of the swing reverse inside an open window: 70 and 75 themselves do not.
constexpr double kReverseLow = 70;
constexpr double kReverseHigh = 75;
inline bool inRightWindow(double angle) { return angle > kReverseLow && angle < kReverseHigh; }
inline bool inLeftWindow(double angle) { return angle > -kReverseHigh && angle < -kReverseLow; }

constexpr double kClampAngle = 60;  // a reset moves the rope out of the windows to here
constexpr int kSwing = 3;
constexpr int kShotSpeed = 30;
constexpr int kEmptyBack = -30;  // empty tongs reeled home
constexpr double kRestLength = 100;
constexpr double kCarryTurn = 70;  // a carried bird or egg hangs from the tongs at this angle
constexpr int kTreeHold = 120;
constexpr int kTicksPerSecond = 24;
constexpr int kLevelTicks = 60 * kTicksPerSecond;
constexpr int kTimeReward = 10 * kTicksPerSecond;
constexpr int kMaxScissors = 5;

}  // namespace bc::tuning
