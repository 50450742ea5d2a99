// The exported names the Java shell (package com.tamrix.vorlak) binds to.

#include "app/AppEntry.h"
#include "platform/android/JavaBridge.h"

#include <cstdio>

#ifdef __ANDROID__
#include <android/log.h>
#define VORLAK_JNI_LOG(...) __android_log_print(ANDROID_LOG_WARN, "vorlak", __VA_ARGS__)
#else
#define VORLAK_JNI_LOG(...) (std::fprintf(stderr, "vorlak: " __VA_ARGS__), std::fputc('\n', stderr))
#endif

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    platform::JavaBridge::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// Bound whether the Java side declares it static or not: the second argument is then the class
// or the renderer, and unused either way.
JNIEXPORT void JNICALL Java_com_tamrix_vorlak_VorlakRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height)
{
    if (width <= 0 || height <= 0) {
        VORLAK_JNI_LOG("nativeInit with a %dx%d surface ignored", int(width), int(height));
        return;
    }
    vorlakInit(int(width), int(height));
}

} // extern "C"
