#pragma once
// The program's --verbose switch: when it is on, the platform layer says on
// standard error what it chose at start-up (how the picture is presented, for
// instance) and the game how its hunts go. Off by default.

namespace plat {

void SetVerbose(bool on);
bool Verbose();

} // namespace plat
