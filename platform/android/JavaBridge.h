#pragma once

#include <jni.h>

namespace platform {

/// A static Java method found by JavaBridge::getStaticMethodInfo; JavaBridge::release frees it.
struct JavaMethodInfo {
    JNIEnv* env = nullptr;
    jclass classId = nullptr;  // local reference
    jmethodID methodId = nullptr;
};

/// The process's Java VM and calls into Java. Every failure (no VM, class or method missing, the
/// Java method throwing) logs one line, clears the pending Java exception and does nothing else.
class JavaBridge {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    /// The calling thread's env; a native thread is attached, and detached again when it ends.
    /// Null without a VM.
    static JNIEnv* getEnv();

    /// `className` in slash form ("com/tamrix/vorlak/TamrixUtil").
    static bool getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    /// Deletes the local class reference of a found method.
    static void release(JavaMethodInfo& info);

    /// Calls a static method returning void with the arguments its signature names.
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature, ...);
    /// Calls a static method returning int; the result goes to `result` when given.
    static bool callStaticIntMethod(int* result, const char* className, const char* methodName,
                                    const char* signature, ...);

    /// Clears a pending exception; true if there was one.
    static bool clearException(JNIEnv* env);
};

} // namespace platform
