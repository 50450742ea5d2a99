// Test-only JNI library: the real JNI entry and bridge with a recording game entry, plus natives
// the JVM test calls to drive the vibration path.

#include "app/AppEntry.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/PlatformVibrate.h"

#include <mutex>
#include <string>
#include <thread>

namespace {
std::mutex gMutex;
std::string gInitCalls;
} // namespace

void vorlakInit(int width, int height)
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gInitCalls.empty()) gInitCalls += ";";
    gInitCalls += std::to_string(width) + "x" + std::to_string(height);
}

extern "C" {

JNIEXPORT jstring JNICALL Java_com_tamrix_vorlak_test_JniProbe_initCalls(JNIEnv* env, jclass)
{
    std::lock_guard<std::mutex> lock(gMutex);
    return env->NewStringUTF(gInitCalls.c_str());
}

/// Vibrates; answers whether a Java exception was left pending.
JNIEXPORT jboolean JNICALL Java_com_tamrix_vorlak_test_JniProbe_vibrate(JNIEnv* env, jclass, jint ms)
{
    platformVibrate(ms);
    return env->ExceptionCheck();
}

/// Vibrates from a thread the VM has never seen; answers whether it got an env.
JNIEXPORT jboolean JNICALL Java_com_tamrix_vorlak_test_JniProbe_vibrateOnNativeThread(JNIEnv*, jclass, jint ms)
{
    bool attached = false;
    std::thread worker([&] {
        attached = platform::JavaBridge::getEnv() != nullptr;
        platformVibrate(ms);
        attached = attached && !platform::JavaBridge::getEnv()->ExceptionCheck();
    });
    worker.join();
    return attached;
}

} // extern "C"
