#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <array>

namespace orbit::test {

/// A real JVM in this process, in which the stand-in activity has loaded the game's library.
struct Jvm {
    Jvm() {
        char classPath[] = "-Djava.class.path=" JAVA_SIDE, libraryPath[] = "-Djava.library.path=" LIBRARY_DIR;
        std::array<JavaVMOption, 2> options{{{classPath}, {libraryPath}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments) == JNI_OK) {
            activity = java->FindClass("kr/vardo/ORBITUNE/GameActivity");
        }
        if (!activity) throw std::runtime_error("the Java side does not start");
    }

    JNIEnv* java = nullptr;
    jclass activity = nullptr;
};

}  // namespace orbit::test
