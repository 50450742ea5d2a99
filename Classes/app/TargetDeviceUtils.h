#pragma once

/// Design-resolution policy: 1 is exact fit, anything else show-all.
enum RelativeToType { RELATIVE_SHOW_ALL = 0, RELATIVE_EXACT_FIT = 1 };

/// Platform flags and the design-resolution set-up.
class TargetDeviceUtils {
public:
    static bool isAndroid() { return true; }
    static bool isIOS() { return false; }
    /// Sets the design resolution to (device pixel width, 640); the flag is not used.
    static bool enableRetinaDisplay(bool enable, int type);
};
