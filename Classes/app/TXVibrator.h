#pragma once

/// Vibrates the device through the platform (the Java shell's TamrixUtil.vibrate on Android).
class TXVibrator {
public:
    static void vibrate(int milliseconds);
};
