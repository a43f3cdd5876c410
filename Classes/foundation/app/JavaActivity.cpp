// The way from the game to the Java activity's static methods.

#include <jni.h>

#include "platform/core/Utf8.h"
#include "platform/social/Activity.h"

namespace orbit {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr auto kActivityClass = "kr/vardo/ORBITUNE/GameActivity";
constexpr auto kTwoStringsToBoolean = "(Ljava/lang/String;Ljava/lang/String;)Z";

/// A pending exception would fail every later call.
bool clearException(JNIEnv* java) {
    const bool thrown = java->ExceptionCheck();
    java->ExceptionClear();
    return thrown;
}

/// By way of UTF-16, since Java's own "UTF-8" has no four-byte letters.
jstring javaString(JNIEnv* java, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t letter : utf8::decode(text)) {
        if (letter < 0x10000) {
            units.push_back(static_cast<jchar>(letter));
        } else {
            units.push_back(static_cast<jchar>(0xD800 + ((letter - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (letter & 0x3FF)));
        }
    }
    return java->NewString(units.data(), static_cast<jsize>(units.size()));
}

class JavaActivity final : public social::Activity {
public:
    JavaActivity(JavaVM* machine, jclass activity) : m_machine(machine), m_class(activity) {}

    Method findMethod(const std::string& name) override {
        JNIEnv* java = nullptr;
        if (m_machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&java), nullptr) != JNI_OK) return {};
        const jmethodID method = java->GetStaticMethodID(m_class, name.c_str(), kTwoStringsToBoolean);
        if (clearException(java)) return {};

        return [=, this](const std::string& first, const std::string& second) {
            const jstring one = javaString(java, first), two = javaString(java, second);
            const bool answer = one && two && java->CallStaticBooleanMethod(m_class, method, one, two);
            const bool thrown = clearException(java);
            java->DeleteLocalRef(one);
            java->DeleteLocalRef(two);
            return answer && !thrown;
        };
    }

private:
    JavaVM* m_machine;
    jclass m_class;
};

}  // namespace

/// The class is looked up now: only the thread that loads the library is sure to see the app's classes.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* java = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&java), kJniVersion) != JNI_OK) return JNI_ERR;
    const jclass found = java->FindClass(kActivityClass);
    if (!clearException(java)) {
        static JavaActivity activity(machine, static_cast<jclass>(java->NewGlobalRef(found)));
        social::Activity::setCurrent(&activity);
    }
    return kJniVersion;
}

}  // namespace orbit
