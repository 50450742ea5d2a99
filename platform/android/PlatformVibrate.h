#pragma once

/// Vibrates the device for `ms` milliseconds through the Java shell's TamrixUtil.vibrate;
/// does nothing when the shell lacks it.
void platformVibrate(int ms);
