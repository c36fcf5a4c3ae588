#pragma once

#include <functional>

class TForm1;

// Taps in a test program started again as a child that runs the program's start-up (RunProgram). Google
// Test runs no test there, so a failed tap would go unseen: once FailuresEndTheChild() has been called, a
// failed tap or check writes its message to the standard error and ends the event loop with ChildFailed,
// for the parent's check of the exit code to show it.
inline constexpr int ChildFailed = 3;
void FailuresEndTheChild();

// Runs `then` once the main window can be tapped: shown, not minimized, exposed and laid out at its
// present size. A window that is not so within 10 s fails the child.
void WhenLaidOut(TForm1 &form, std::function<void()> then);
