/*
 * Lets native code call static Java methods from whichever thread it is on. getEnv finds or
 * creates the thread's env, getStaticMethodInfo resolves class and method with it, and the call
 * helpers pass the arguments on, clear what Java threw and release the class reference. setJavaVM
 * has to run first; until then each call logs a line and returns false.
 */
#include "platform/android/JavaBridge.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace platform {

namespace {
// Atomic because one thread may set the VM while others read it.
std::atomic<JavaVM*> gVm{nullptr};

void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
#ifdef __ANDROID__
    __android_log_vprint(ANDROID_LOG_WARN, "vorlak", format, args);
#else
    std::fputs("vorlak: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
#endif
    va_end(args);
}

/// Detaches a thread the bridge attached, when that thread ends (an attached thread that exits
/// without detaching keeps the VM from shutting down).
struct Detacher {
    JavaVM* vm = nullptr;
    ~Detacher()
    {
        if (vm) vm->DetachCurrentThread();
    }
};

// Android's jni.h declares the first parameter as JNIEnv**, the desktop JDK's as void**, hence the
// two forms.
jint attach(JavaVM* vm, JNIEnv** env)
{
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}
} // namespace

void JavaBridge::setJavaVM(JavaVM* vm) { gVm = vm; }
JavaVM* JavaBridge::getJavaVM() { return gVm; }

JNIEnv* JavaBridge::getEnv()
{
    JavaVM* vm = gVm;
    if (!vm) {
        logLine("java bridge: no Java VM");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (rc == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; another code, such as an unsupported
    // version, is a failure.
    if (rc != JNI_EDETACHED) {
        logLine("java bridge: no env for this thread (%d)", int(rc));
        return nullptr;
    }
    if (attach(vm, &env) != JNI_OK || !env) {
        logLine("java bridge: could not attach the thread");
        return nullptr;
    }
    // Constructed only on a thread that gets this far, so a thread the VM had already attached,
    // such as a Java one, is never detached by it. Later calls on this thread return early at
    // JNI_OK.
    thread_local Detacher detacher;
    detacher.vm = vm;
    return env;
}

bool JavaBridge::clearException(JNIEnv* env)
{
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool JavaBridge::getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                     const char* signature)
{
    // Reset first, so after a failure info holds only nulls and release does nothing with it.
    info = JavaMethodInfo{};
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(className);
    if (!cls) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        clearException(env);
        logLine("java bridge: class %s not found", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        clearException(env);
        env->DeleteLocalRef(cls);
        logLine("java bridge: static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    info = JavaMethodInfo{env, cls, method};
    return true;
}

void JavaBridge::release(JavaMethodInfo& info)
{
    // A native thread has no return to Java that would free its local references, so without this
    // they would pile up until it detaches.
    if (info.env && info.classId) info.env->DeleteLocalRef(info.classId);
    info = JavaMethodInfo{};
}

bool JavaBridge::callStaticVoidMethod(const char* className, const char* methodName, const char* signature, ...)
{
    JavaMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return false;
    va_list args;
    va_start(args, signature);
    info.env->CallStaticVoidMethodV(info.classId, info.methodId, args);
    va_end(args);
    // Checked straight after the call, before further JNI use; the method's success is judged by
    // this alone.
    bool threw = clearException(info.env);
    if (threw) logLine("java bridge: %s.%s threw", className, methodName);
    release(info);
    return !threw;
}

bool JavaBridge::callStaticIntMethod(int* result, const char* className, const char* methodName,
                                     const char* signature, ...)
{
    JavaMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature)) return false;
    va_list args;
    va_start(args, signature);
    // This value means nothing if Java threw, so *result is written only when no exception was
    // pending and otherwise keeps what the caller had in it.
    jint value = info.env->CallStaticIntMethodV(info.classId, info.methodId, args);
    va_end(args);
    bool threw = clearException(info.env);
    if (threw) logLine("java bridge: %s.%s threw", className, methodName);
    else if (result) *result = int(value);
    release(info);
    return !threw;
}

} // namespace platform
