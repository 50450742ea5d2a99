#include "platform/android/PlatformVibrate.h"

#include "platform/android/JavaBridge.h"

void platformVibrate(int ms)
{
    // The Java side answers an int nobody needs.
    platform::JavaBridge::callStaticIntMethod(nullptr, "com/tamrix/vorlak/TamrixUtil", "vibrate", "(I)I", jint(ms));
}
