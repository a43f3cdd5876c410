// What the Java side calls, on any thread, when the push service has something for the game.

#include <jni.h>

#include "platform/core/MainThread.h"
#include "platform/core/Utf8.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

/// Java's own "UTF-8" splits an emoji into two halves, so this starts from UTF-16.
std::string utf8Of(JNIEnv* java, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(java->GetStringLength(text));
    java->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string letters;
    for (const jchar unit : units) {
        if ((unit & 0xFC00) == 0xDC00 && !letters.empty() && (letters.back() & ~0x3FFu) == 0xD800) {
            letters.back() = 0x10000 + ((letters.back() & 0x3FF) << 10) + (unit & 0x3FF);
        } else {
            letters += unit;
        }
    }
    return utf8::encode(letters);
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_kr_vardo_ORBITUNE_GameActivity_onPushToken(JNIEnv* java, jclass, jstring token) {
    mainThread::post([text = utf8Of(java, token)] { repository().SetToken(text); });
}

extern "C" JNIEXPORT void JNICALL Java_kr_vardo_ORBITUNE_PushReceiver_onPushMessage(JNIEnv* java, jclass,
                                                                                    jstring message) {
    mainThread::post([text = utf8Of(java, message)] { repository().AddPushText(text); });
}

}  // namespace orbit
