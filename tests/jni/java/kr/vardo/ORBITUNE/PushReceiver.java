package kr.vardo.ORBITUNE;

/** Stands in for the app's receiver of push notifications. */
public class PushReceiver {
    static native void onPushMessage(String text);
}
