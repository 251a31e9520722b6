#include "engine/platform/TaskBridge.h"

#if defined(__ANDROID__)
#include <SDL_system.h>
#include <jni.h>

#include <stdexcept>
#endif

namespace engine::platform {

#if defined(__ANDROID__)

namespace {

// Releases a JNI local reference when the scope ends, whatever way it ends.
struct LocalRef {
    JNIEnv* env;
    jobject ref;
    ~LocalRef() {
        if (ref)
            env->DeleteLocalRef(ref);
    }
};

}  // namespace

bool CanMoveTaskToBack() {
    return true;
}

bool MoveTaskToBack() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env)
        throw std::runtime_error("no JNI environment on this thread");
    LocalRef activity{env, static_cast<jobject>(SDL_AndroidGetActivity())};
    if (!activity.ref)
        throw std::runtime_error("no current activity");
    LocalRef type{env, env->GetObjectClass(activity.ref)};
    jmethodID method = env->GetMethodID(static_cast<jclass>(type.ref), "moveTaskToBack", "(Z)Z");
    if (!method || env->ExceptionCheck()) {
        env->ExceptionClear();
        throw std::runtime_error("the activity has no moveTaskToBack(boolean)");
    }
    jboolean moved = env->CallBooleanMethod(activity.ref, method, JNI_TRUE);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        throw std::runtime_error("moveTaskToBack failed");
    }
    return moved == JNI_TRUE;
}

#else

bool CanMoveTaskToBack() {
    return false;
}

bool MoveTaskToBack() {
    return false;
}

#endif

}  // namespace engine::platform
